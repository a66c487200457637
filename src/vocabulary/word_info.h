#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/error.h"

namespace velunar {

class JsonView;

/// The question of a word lookup.
struct WordQueryParams {
    static constexpr std::int64_t kNoContext = -1;

    std::string word;
    /// The episode or film, and the subtitle line in it, where the word was met.
    std::int64_t post_id = kNoContext;
    std::int64_t piece_index = kNoContext;
    std::string parent_expression;
    /// The base form of the expression that the word is a part of.
    std::string expression_form;

    /// What is looked up, cached and saved: a word inside an expression stands for the whole of it.
    const std::string& lookupKey() const { return expression_form.empty() ? word : expression_form; }
};

/// One voice that pronounces a word.
struct Speaker {
    int id = 0;
    std::string slug;
    std::string name;
    std::string lang;
    std::string accent;
    bool enabled = false;
    int order = 0;
    std::string accent_ru;
    std::string audio_url;
};

/// A few seconds of a film in which a word is used.
struct VideoPieceInfo {
    int id = 0;
    int post_id = 0;
    int piece_index = 0;
    std::string phrase_en;
    std::string phrase_ru;
    int length = 0;
    int weight = 0;
    std::string video_url;
    std::string poster_url;
};

/// The meanings that a word has as one part of speech.
struct PartOfSpeech {
    std::string part_of_speech;
    std::string part_of_speech_ru;
    std::string article;
    std::vector<std::string> values;
};

/// The answer of a word lookup.
struct WordInfo {
    std::string base_word;
    /// The form that the user is shown.
    std::string word_base_word;
    bool is_word_added = false;
    std::string article;
    std::string translation;
    std::string part_of_speech;
    std::vector<Speaker> speakers;
    std::vector<VideoPieceInfo> videos;
    std::vector<PartOfSpeech> parts_of_speech;
};

/// A member that is missing or of another type keeps its default.
WordInfo parseWordInfo(JsonView reply);

/// Saves the word of a card, and calls `onAdded`, now or later, if that worked.
using AddWordFunction =
    std::function<void(const WordInfo& info, const WordQueryParams& query, const std::string& translation,
                       const std::string& partOfSpeech, const Callback& onAdded)>;

/// Whether the word of a card is saved somewhere that the server does not know of.
using CheckWordFunction = std::function<bool(const WordInfo& info, const WordQueryParams& query)>;

}  // namespace velunar
