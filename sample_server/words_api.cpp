// Word look-ups and the personal dictionary.

#include <algorithm>
#include <cmath>
#include <ctime>

#include "sample_server/content/table.h"
#include "sample_server/json.h"
#include "sample_server/site.h"

namespace sample_server {
namespace {

// Once this many examples are found, the remaining clips are not searched.
constexpr std::size_t kMostExamples = 4;

// What a reply says of a part of speech. Several keys may share one English name: a "noun" and a
// "mass" are both sent as "noun" and differ in the article.
struct Grammar {
    const char* en;
    const char* ru;
    const char* article;
};

/// By the names that words.txt uses.
const std::map<std::string, Grammar> kGrammar{
    {"noun", {"noun", "существительное", "a"}},   {"mass", {"noun", "существительное", ""}},
    {"name", {"noun", "имя собственное", ""}},    {"verb", {"verb", "глагол", "to"}},
    {"modal", {"verb", "модальный глагол", ""}},  {"adjective", {"adjective", "прилагательное", ""}},
    {"adverb", {"adverb", "наречие", ""}},        {"pronoun", {"pronoun", "местоимение", ""}},
    {"numeral", {"numeral", "числительное", ""}}, {"preposition", {"preposition", "предлог", ""}},
    {"conjunction", {"conjunction", "союз", ""}}, {"particle", {"particle", "частица", ""}},
    {"article", {"article", "артикль", ""}},      {"phrase", {"phrase", "выражение", ""}},
};

// The table holds only "a"; it becomes "an" when the word's first form starts with one of the
// listed lower-case vowels, so "apple" gets "an" and "table" keeps "a". Other articles, the empty
// one included, pass through. A part of speech that the table lacks makes `at` throw
// std::out_of_range.
std::string articleOf(const Word& word, const Sense& sense) {
    const std::string article = kGrammar.at(sense.partOfSpeech).article;
    return article == "a" && word.forms.front().find_first_of("aeiou") == 0 ? "an" : article;
}

// Only the word's own forms are lower-cased here; the argument is compared as it is, so the caller
// has to lower-case it first.
bool hasForm(const Word& word, const std::string& lowerCaseForm) {
    return std::ranges::any_of(word.forms,
                               [&](const std::string& form) { return lowerCased(form) == lowerCaseForm; });
}

/// Null for a word that the sample content lacks.
const Word* findWord(const Site& site, const std::string& form) {
    const std::vector<Word>& words = site.catalogue.content().words;
    // The wanted form is lower-cased once, in the capture, and not again for each word. If two
    // words share a form, the earlier one wins.
    const auto found = std::ranges::find_if(
        words, [wanted = lowerCased(form)](const Word& word) { return hasForm(word, wanted); });
    return found == words.end() ? nullptr : &*found;
}

// The id is the word's index in the content, counted from 0, and comes from its address. The
// reference must therefore be to an element of that very vector, as findWord returns; a copy of a
// word would give a meaningless number.
int idOf(const Site& site, const Word& word) {
    return static_cast<int>(&word - site.catalogue.content().words.data());
}

// With the forms "go" and "went", "Went" gives "go". A form that no word has comes back unchanged,
// letter case included.
std::string baseFormOf(const Site& site, const std::string& form) {
    const Word* word = findWord(site, form);
    return word != nullptr ? word->forms.front() : form;
}

// Speakers count from 1 and words from 0, so the second speaker's recording of the first word is
// /speech/2/0.mp3.
std::string recordingUrl(const Site& site, const Word& word, int speakerId) {
    return concat(site.origin, "/speech/", speakerId, '/', idOf(site, word), ".mp3");
}

// A line matches through a single word or through one of its expressions, which lets an entry of
// several words be found too.
bool isSpokenIn(const Word& word, const Line& line) {
    const auto isForm = [&](const std::string& form) { return hasForm(word, form); };
    return std::ranges::any_of(wordsOf(line), isForm) || std::ranges::any_of(expressionsOf(line), isForm);
}

// A line of a clip, told by its index from 0. It points at the catalogue's post without owning it,
// so it must not outlive the catalogue.
struct Example {
    const Post* post;
    int index;

    const Line& line() const { return post->clip->lines[static_cast<std::size_t>(index)]; }
    std::string folder(const Site& site) const {
        return concat(site.origin, "/clips/", post->clip->name, '/');
    }
    std::string videoUrl(const Site& site) const { return concat(folder(site), "line-", index, ".mp4"); }
};

/// The first line of each clip in which the word is spoken.
std::vector<Example> examplesOf(const Site& site, const Word& word) {
    std::vector<Example> examples;
    std::set<const Clip*> searched;
    for (const Movie& movie : site.catalogue.movies()) {
        for (const Post& post : movie.posts) {
            // Posts may share a clip; the insertion fails for a clip seen before, which keeps the
            // same line from being offered twice. Once the list is full, the loops run on without
            // searching.
            if (!searched.insert(post.clip).second || examples.size() == kMostExamples) {
                continue;
            }
            const std::vector<Line>& lines = post.clip->lines;
            const auto found =
                std::ranges::find_if(lines, [&](const Line& line) { return isSpokenIn(word, line); });
            if (found != lines.end()) {
                // The post's address is kept, so both loops have to go by reference: a copy would
                // be gone after its turn.
                examples.push_back({&post, static_cast<int>(found - lines.begin())});
            }
        }
    }
    return examples;
}

Json videosOf(const Site& site, const Word& word) {
    Json::Array videos;
    for (const Example& example : examplesOf(site, word)) {
        const Line& line = example.line();
        // The size is read before the new video is added, so ids run from 1. The length is rounded
        // up to whole seconds: a line from 2.0 to 4.3 gives 3.
        videos.push_back(Json::object({{"id", static_cast<int>(videos.size()) + 1},
                                       {"post_id", example.post->id},
                                       {"piece_index", example.index},
                                       {"phrase_en", withoutTags(line.markup)},
                                       {"phrase_ru", line.ru},
                                       {"length", static_cast<int>(std::ceil(line.finish - line.start))},
                                       {"weight", 1},
                                       {"video_url", example.videoUrl(site)},
                                       {"poster_url", concat(example.folder(site), line.person, ".jpg")}}));
    }
    return Json::array(videos);
}

// The groups are keyed by the content's own names for parts of speech, which keeps a "noun" sense
// and a "mass" sense apart although both are described as "noun".
Json meaningsOf(const Word& word) {
    Json::Members groups;
    for (const Sense& sense : word.senses) {
        Json::Array values;
        for (const std::string& meaning : sense.meanings) {
            values.push_back(Json::object({{"value", meaning}}));
        }
        const Grammar& grammar = kGrammar.at(sense.partOfSpeech);
        groups.emplace_back(sense.partOfSpeech, Json::object({{"part_of_speech", grammar.en},
                                                              {"part_of_speech_ru", grammar.ru},
                                                              {"article", articleOf(word, sense)},
                                                              {"values", Json::array(values)}}));
    }
    // The first meaning of the first sense stands for the whole word, so each word needs at least
    // one form, one sense and one meaning there.
    const Sense& usual = word.senses.front();
    return Json::object({{"base_word", word.forms.front()},
                         {"article", articleOf(word, usual)},
                         {"translation", usual.meanings.front()},
                         {"part_of_speech", kGrammar.at(usual.partOfSpeech).en},
                         {"parts_of_speech", Json::object(groups)}});
}

/// The protocol sends a speaker's numbers as strings.
void addSpeakers(Json::Members& reply, const Site& site, const Word& word) {
    Json::Array speakers;
    Json::Array recordings;
    int id = 0;
    for (const Speaker& speaker : site.catalogue.content().speakers) {
        // The number is raised here, before the speaker's own entry uses it, so that both carry
        // the same one and the two arrays run in parallel.
        recordings.emplace_back(recordingUrl(site, word, ++id));
        speakers.push_back(Json::object({{"id", concat(id)},
                                         {"slug", lowerCased(speaker.name)},
                                         {"name", speaker.name},
                                         {"lang", "en"},
                                         {"accent", speaker.accent.en},
                                         {"accent_ru", speaker.accent.ru},
                                         {"enabled", "1"},
                                         {"order", concat(id)}}));
    }
    reply.emplace_back("speakers_array", Json::array(speakers));
    reply.emplace_back("speakers", Json::array(recordings));
}

// The saved fields are sent as the user stored them, and `base_word` can repeat the word because
// addWord stores the base form. A word that the content lacks gets no id, article or links.
Json entryOf(const Site& site, const SavedWord& saved, int userWordId) {
    Json::Members entry{{"user_word_id", userWordId},
                        {"word", saved.word},
                        {"base_word", saved.word},
                        {"translation", saved.translation},
                        {"part_of_speech", saved.partOfSpeech}};
    if (const Word* word = findWord(site, saved.word)) {
        const std::vector<Example> examples = examplesOf(site, *word);
        entry.emplace_back("word_id", idOf(site, *word));
        entry.emplace_back("article", articleOf(*word, word->senses.front()));
        entry.emplace_back("sound_url", recordingUrl(site, *word, 1));
        // The field is present even when no clip has the word; it is then empty.
        entry.emplace_back("video_url", examples.empty() ? "" : examples.front().videoUrl(site));
    }
    return Json::object(entry);
}

}  // namespace

Reply wordInfo(Site& site, const Request& request) {
    // The dictionary holds base forms, so the look-up has to compare the base form: after "go" was
    // saved, a question about "went" also reports it as added.
    const std::string base = baseFormOf(site, request.text("word"));
    const bool isAdded = std::ranges::count(site.accounts.visitor(request).words, base, &SavedWord::word) > 0;
    Json::Members reply{{"base_word", base}, {"is_word_added", isAdded}};
    // For an unknown word the reply ends with the two fields above.
    if (const Word* word = findWord(site, base)) {
        reply.emplace_back("word", meaningsOf(*word));
        reply.emplace_back("videos", videosOf(site, *word));
        addSpeakers(reply, site, *word);
    }
    return objectReply(reply);
}

Reply addWord(Site& site, const Request& request) {
    // The word is reduced to its base form, while the translation and the part of speech are
    // stored as the client sent them.
    const SavedWord added{baseFormOf(site, request.text("word")), request.text("translation"),
                          request.text("part_of_speech")};
    if (added.word.empty()) {
        throw Refusal{status::kBadRequest, "no_word"};
    }
    // The stamp grows even when the clock has not moved on: two additions within second 1000 give
    // 1000 and then 1001, if the earlier stamp was lower.
    site.accounts.change(request, [&](User& user) {
        // Adding a word again replaces its old entry and moves it to the end, so a word occurs
        // once and the newest stays last.
        std::erase_if(user.words, [&](const SavedWord& old) { return old.word == added.word; });
        user.words.push_back(added);
        // The time keeps a list that a client cached from an earlier state file from passing as current.
        user.dictionaryStamp = std::max(user.dictionaryStamp + 1, static_cast<int>(std::time(nullptr)));
    });
    return objectReply({{"ok", true}});
}

Reply savedWords(Site& site, const Request& request) {
    const User user = site.accounts.signedIn(request);
    Json::Array entries;
    for (const SavedWord& saved : user.words) {
        // `user_word_id` is the position in this reply, counted from 1. It is not stored, and it
        // shifts when an earlier word is added again.
        entries.push_back(entryOf(site, saved, static_cast<int>(entries.size()) + 1));
    }
    return objectReply({{"ts", user.dictionaryStamp}, {"words", Json::array(entries)}});
}

// Sends the same `ts` as savedWords without building the entries, so a client can compare stamps
// before it asks for the list.
Reply dictionaryStamp(Site& site, const Request& request) {
    return objectReply({{"ts", site.accounts.signedIn(request).dictionaryStamp}});
}

}  // namespace sample_server
