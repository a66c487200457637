/*
 * Turns the server's JSON reply to a lookup into a `WordInfo`. `parseWordInfo` reads the single
 * fields from the root and from its `word` member, then fills the three lists with one small
 * reader per kind of element. The data of a speaker is spread over two lists in the reply, which
 * are joined by position.
 */
#include "vocabulary/word_info.h"

#include <cstdlib>

#include "core/json.h"
#include "engine/base/geometry.h"
#include "engine/base/log.h"

namespace velunar {
using namespace engine;
namespace {

/// The server writes a speaker's numbers as strings.
int readDecimalString(JsonView value) {
    constexpr int kDecimal = 10;
    // The explicit base makes "010" read as 10, not as octal 8. Text that does not start with a
    // number gives 0.
    return truncateToInt(static_cast<double>(std::strtoll(value.asString().c_str(), nullptr, kDecimal)));
}

Speaker readSpeaker(JsonView speaker, JsonView audioUrl) {
    // Designated initializers have to follow the order in which `Speaker` declares its fields.
    // `enabled` is true for the string "1" and for no other text.
    return {
        .id = readDecimalString(speaker["id"]),
        .slug = speaker["slug"].asString(),
        .name = speaker["name"].asString(),
        .lang = speaker["lang"].asString(),
        .accent = speaker["accent"].asString(),
        .enabled = speaker["enabled"].asString() == "1",
        .order = readDecimalString(speaker["order"]),
        .accent_ru = speaker["accent_ru"].asString(),
        .audio_url = audioUrl.asString(),
    };
}

VideoPieceInfo readVideo(JsonView video) {
    return {
        .id = video["id"].asInt(),
        .post_id = video["post_id"].asInt(),
        .piece_index = video["piece_index"].asInt(),
        .phrase_en = video["phrase_en"].asString(),
        .phrase_ru = video["phrase_ru"].asString(),
        .length = video["length"].asInt(),
        .weight = video["weight"].asInt(),
        .video_url = video["video_url"].asString(),
        .poster_url = video["poster_url"].asString(),
    };
}

PartOfSpeech readPartOfSpeech(JsonView part) {
    PartOfSpeech meanings{
        .part_of_speech = part["part_of_speech"].asString(),
        .part_of_speech_ru = part["part_of_speech_ru"].asString(),
        .article = part["article"].asString(),
    };
    for (const JsonView value : part["values"].items()) {
        meanings.values.push_back(value["value"].asString());
    }
    return meanings;
}

}  // namespace

WordInfo parseWordInfo(JsonView reply) {
    const JsonView word = reply["word"];
    WordInfo info{
        .base_word = reply["base_word"].asString(),
        .word_base_word = word["base_word"].asString(),
        .is_word_added = reply["is_word_added"].asFlag(),
        .article = word["article"].asString(),
        .translation = word["translation"].asString(),
        .part_of_speech = word["part_of_speech"].asString(),
    };
    // The card shows `word_base_word`, so it falls back to the root's form: with "run" at the root
    // and nothing in `word`, both fields become "run".
    if (info.word_base_word.empty()) {
        info.word_base_word = info.base_word;
    }
    logLine("word = %s", info.base_word.c_str());
    logLine("base word = %s", info.word_base_word.c_str());

    const JsonView audioUrls = reply["speakers"];
    for (const JsonView speaker : reply["speakers_array"].items()) {
        // Before the push, the size is the index of this speaker: the third one sees 2 and takes
        // the audio address at 2. Disabled speakers are kept as well, since leaving one out would
        // shift the addresses of those after it.
        info.speakers.push_back(readSpeaker(speaker, audioUrls.item(info.speakers.size())));
    }
    for (const JsonView video : reply["videos"].items()) {
        info.videos.push_back(readVideo(video));
    }
    // The member's name is just logged; the name that is stored comes from inside the part.
    for (const auto& [name, part] : word["parts_of_speech"].members()) {
        logLine("%s", name.c_str());
        info.parts_of_speech.push_back(readPartOfSpeech(part));
    }
    return info;
}

}  // namespace velunar
