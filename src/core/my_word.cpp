/*
 * Turns a saved word into a JSON object and back. The two functions must agree on names and
 * nesting, because `LocalStorage` writes with one, reads with the other and finds the words to
 * remove by comparing all fields. A field added to the struct but not to both of them would be
 * lost in the file, and a word that has it set would no longer equal its stored copy.
 */
#include "core/my_word.h"

#include "core/json.h"

namespace velunar {

MyWordStruct parseMyWordStruct(JsonView object) {
    return {
        .id = object["id"].asInt(),
        .user_video_id = object["user_video_id"].asInt(),
        .word_id = object["word_id"].asInt(),
        .word = object["word"].asString(),
        .part_of_speech = object["part_of_speech"].asString(),
        .translation = object["translation"].asString(),
        .user_translation = object["user_translation"].asString(),
        .post_id = object["post_id"].asInt(),
        .piece_index = object["piece_index"].asInt(),
        .lemma = object["lemma"].asString(),
        .phrase_audio = object["phrase_audio"].asString(),
        .speakers = object["speakers"].asStrings(),
        .post_phrase_en = object["post_phrase"]["en"].asString(),
        .post_phrase_ru = object["post_phrase"]["ru"].asString(),
        .video_phrase_url = object["video_phrase_url"].asString(),
        .video_poster_url = object["video_poster_url"].asString(),
    };
}

void writeMyWordStruct(const MyWordStruct& word, JsonEditor object) {
    object.add("id", word.id);
    object.add("user_video_id", word.user_video_id);
    object.add("word_id", word.word_id);
    object.add("word", word.word);
    object.add("part_of_speech", word.part_of_speech);
    object.add("translation", word.translation);
    object.add("user_translation", word.user_translation);
    object.add("post_id", word.post_id);
    object.add("piece_index", word.piece_index);
    object.add("lemma", word.lemma);
    // Left out when empty; reading it back gives the default, which is the same empty text.
    if (!word.phrase_audio.empty()) {
        object.add("phrase_audio", word.phrase_audio);
    }

    // The two languages share a nested object, {"en": ..., "ru": ...}, though the struct holds
    // them as separate fields.
    JsonEditor phrase = object.addObject("post_phrase");
    phrase.add("en", word.post_phrase_en);
    phrase.add("ru", word.post_phrase_ru);

    object.add("video_phrase_url", word.video_phrase_url);
    object.add("video_poster_url", word.video_poster_url);

    JsonEditor speakers = object.addArray("speakers");
    for (const std::string& url : word.speakers) {
        speakers.append(url);
    }
}

}  // namespace velunar
