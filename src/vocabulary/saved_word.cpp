/*
 * Flattens the result of a word lookup and its query into one MyWordStruct, taking the word itself
 * from the query's lookup key.
 */
#include "core/my_word.h"
#include "ui/node_utils.h"
#include "vocabulary/word_info.h"

namespace velunar {

MyWordStruct NodeUtils::createMyWordStruct(const WordInfo& info, const WordQueryParams& query) {
    MyWordStruct word{
        .word = query.lookupKey(),
        .part_of_speech = info.part_of_speech,
        .translation = info.translation,
        .post_id = static_cast<int>(query.post_id),
        .piece_index = static_cast<int>(query.piece_index),
    };
    for (const Speaker& speaker : info.speakers) {
        word.speakers.push_back(speaker.audio_url);
    }
    // Calling front() needs a non-empty list; without videos the poster address keeps its default.
    if (!info.videos.empty()) {
        word.video_poster_url = info.videos.front().poster_url;
    }
    return word;
}

}  // namespace velunar
