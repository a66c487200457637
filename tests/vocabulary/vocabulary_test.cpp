/*
 * Supplies what the vocabulary tests share: scripted JSON replies, a way to put a line of words on
 * the scene and a record of the sounds played. The fixture's constructor teaches the server its
 * default replies, and a test may replace them later. Replies are written with "@" for the
 * server's address, which is filled in last, once the server can give it.
 */
#include "vocabulary_test.h"

#include "engine/base/log.h"
#include "engine/scene/stage.h"
#include "engine/storage/files.h"
#include "ui/elements.h"

namespace test {
using namespace engine;
using namespace velunar;
namespace {

/// Replaces each "@" by the server's address.
std::string withAddresses(std::string text, const std::string& serverUrl) {
    // The search resumes at the start of the inserted address, so that address must hold no "@"
    // itself.
    for (std::size_t at = text.find('@'); at != text.npos; at = text.find('@', at)) {
        text.replace(at, 1, serverUrl);
    }
    return text;
}

}  // namespace

void VocabularyTest::teachServer() {
    server.reply(kLookup, lightReply());
    server.reply(kAdd, "{}");
    server.reply("poster", solidPicture(18, 10, Color3B{200, 120, 60}));
    // Each recording answers with its own address as content, which lets `playedRecordings()` name
    // what was played.
    server.handle("audio/", [](const ReceivedRequest& request) { return Reply{.body = request.target}; });
}

std::string VocabularyTest::lightReply(const std::string& translation, bool isAdded) const {
    // `std::to_string` turns the flag into 0 or 1, not false or true. The translation goes in
    // unescaped, so it must hold no quotation marks. Ids come both as numbers and as strings, and
    // the second video lacks several fields, so the reader of the reply has to cope with both.
    // Recordings belong to speakers by position: "Dot", the fourth, has "audio/3.mp3".
    return withAddresses(R"({"base_word": "lights", "is_word_added": )" + std::to_string(isAdded) + R"(,
        "word": {"base_word": "light", "article": "a", "translation": ")" +
                             translation + R"(",
            "part_of_speech": "noun", "parts_of_speech": {
            "noun": {"part_of_speech": "noun", "part_of_speech_ru": "существительное", "article": "a",
                     "values": [{"value": "свет"}, {"value": "огонь"}]},
            "verb": {"part_of_speech": "verb", "part_of_speech_ru": "глагол", "article": "to",
                     "values": [{"value": "зажигать"}]}}},
        "speakers_array": [
            {"id": "1", "slug": "ada", "name": "Ada", "lang": "en", "accent": "UK", "enabled": "1",
             "order": " -3rd", "accent_ru": "британский"},
            {"id": "2", "name": "Ben", "accent": "US", "enabled": "true"},
            {"id": "99", "name": "Cy", "accent": "AU", "enabled": "1"},
            {"id": "4", "name": "Dot", "accent": "CA", "enabled": "1"}],
        "speakers": ["@audio/0.mp3", "@audio/1.mp3", "@audio/2.mp3", "@audio/3.mp3"],
        "videos": [
            {"id": 5, "post_id": 6, "piece_index": 7, "phrase_en": "Turn on the light.",
             "phrase_ru": "Включи свет.", "length": 3, "weight": 9,
             "video_url": "@first.mp4", "poster_url": "@poster1.png"},
            {"id": "8", "phrase_en": "The light is green.", "phrase_ru": "Горит зелёный.",
             "video_url": "@second.mp4", "poster_url": "@poster2.png"}]})",
                         server.url());
}

std::string VocabularyTest::dictionaryReply(const std::vector<std::string>& words, int timestamp) const {
    std::string entries;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Numbers start from 1: the list {"cat"} gives id 1, "слово 1" and "word1.mp3". Words are
        // inserted unescaped, as raw JSON text.
        entries +=
            formatText(R"(%s{"user_word_id": %zu, "word": "%s", "article": "a", "translation": "слово %zu",
                                    "sound_url": "@audio/word%zu.mp3"})",
                       i == 0 ? "" : ",", i + 1, words[i].c_str(), i + 1, i + 1);
    }
    return withAddresses(R"({"ts": )" + std::to_string(timestamp) + R"(, "words": [)" + entries + "]}",
                         server.url());
}

Layout* VocabularyTest::showLine(InteractiveWordsParser& parser, float width) {
    // The layout is anchored by its bottom edge, so a line with more rows grows upwards from 40
    // units.
    return addAt(scene(), parser.createInteractiveWords(width, kRegularFont, kFontSize, kWhite, &scene()),
                 anchor::kBottom, {visibleSize().width / 2, 40});
}

Layout* VocabularyTest::showLine(const std::string& line, float width) {
    InteractiveWordsParser parser(line);
    // The parser is destroyed on return while the layout stays on the scene, so the words must not
    // depend on it.
    return showLine(parser, width);
}

void VocabularyTest::settle() {
    // The first pass delivers the answers, the 1.1 seconds let the animations that follow run out,
    // and the second pass finishes requests begun during them.
    finishRequests();
    advance(1.1);
    finishRequests();
}

std::vector<std::string> VocabularyTest::playedRecordings() const {
    std::vector<std::string> recordings;
    for (const auto& stream : media.streams) {
        // Streams with a picture are videos and are left out, so recordings keep the order in
        // which they started.
        if (!stream->wantsPicture) {
            // A file that can't be read gives "missing" instead of being skipped, so it spoils the
            // comparison in the test.
            recordings.push_back(files::read(stream->location).value_or("missing"));
        }
    }
    return recordings;
}

}  // namespace test
