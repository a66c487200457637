/*
 * Checks the file that holds a guest's words: its exact text, the order of the words, and what
 * happens when the file is mistyped, damaged or cannot be written. Tests write the file directly
 * to set up a state, then go through the store's static calls.
 */
#include "core/local_storage.h"

#include "engine/storage/files.h"
#include "support/service_test.h"

namespace velunar {
namespace {

using namespace engine;
using namespace testing;

using LocalStorageTest = test::ServiceTest;

TEST_F(LocalStorageTest, WordsAreWrittenCompactlyAndReadBackInOrder) {
    // The values are given by position, so they must follow the order of the struct's members.
    const MyWordStruct full{1, 2,   3,       "say \"hi\"", "verb", "сказать", "mine",  -1,
                            5, "l", "p.mp3", {"a", "b"},   "en",   "ru",      "v.mp4", "v.jpg"};
    EXPECT_TRUE(LocalStorage::addWord(full));
    EXPECT_TRUE(LocalStorage::addWord({}));

    // An empty phrase_audio is left out, whereas the other empty fields are written.
    EXPECT_EQ(
        files::read(dataPath("words")),
        R"([{"id":1,"user_video_id":2,"word_id":3,"word":"say \"hi\"","part_of_speech":"verb",)"
        R"("translation":"сказать","user_translation":"mine","post_id":-1,"piece_index":5,"lemma":"l",)"
        R"("phrase_audio":"p.mp3","post_phrase":{"en":"en","ru":"ru"},"video_phrase_url":"v.mp4",)"
        R"("video_poster_url":"v.jpg","speakers":["a","b"]},)"
        R"({"id":0,"user_video_id":0,"word_id":0,"word":"","part_of_speech":"","translation":"",)"
        R"("user_translation":"","post_id":0,"piece_index":0,"lemma":"","post_phrase":{"en":"","ru":""},)"
        R"("video_phrase_url":"","video_poster_url":"","speakers":[]}])");
    EXPECT_THAT(LocalStorage::getWords(), ElementsAre(full, MyWordStruct{}));
}

TEST_F(LocalStorageTest, MistypedEntriesReadAsDefaults) {
    files::write(dataPath("words"), R"([7,{"word":"go","id":"1","post_phrase":{"en":"Go!"},"speakers":3}])");
    // A bad entry keeps its place as a default word. In the second one the id is text and speakers
    // a number, so both fall back, while word and the English phrase survive.
    EXPECT_THAT(LocalStorage::getWords(),
                ElementsAre(MyWordStruct{}, MyWordStruct{.word = "go", .post_phrase_en = "Go!"}));
}

TEST_F(LocalStorageTest, EveryDamagedFileIsSetAsideBeforeANewOneIsStarted) {
    // The first text is cut short; the second is valid JSON but not a list. The order matters: by
    // the second round words.damaged is taken, so the next free name is used and the earlier copy
    // is kept.
    const std::pair<std::string, std::string> cases[] = {{R"([{"word":"cut)", "words.damaged"},
                                                         {"{}", "words.damaged2"}};
    for (const auto& [damaged, aside] : cases) {
        files::write(dataPath("words"), damaged);
        EXPECT_THAT(LocalStorage::getWords(), IsEmpty());

        EXPECT_TRUE(LocalStorage::addWord({.word = "new"}));
        EXPECT_THAT(LocalStorage::getWords(), ElementsAre(MyWordStruct{.word = "new"}));
        EXPECT_EQ(files::read(dataPath(aside)), damaged);
    }
}

TEST_F(LocalStorageTest, AFailedWriteIsReported) {
    files::createDirectory(dataPath("words"));
    // The caller learns of the loss only from the returned value.
    EXPECT_FALSE(LocalStorage::addWord({.word = "lost"}));
}

}  // namespace
}  // namespace velunar
