/*
 * Runs the dictionary screen in the test application, from the sliding in of the scene to the
 * loading of its list and the taps on its rows. Most tests set the server's list first and then
 * call `open()`, which shows the scene and waits for requests and animations. The others hold, cut
 * off or stop the server's answers to see what the screen shows meanwhile. Results are read from
 * the labels, pictures and nodes on the stage and from the calls that reached the fake host.
 */
#include "vocabulary/dictionary_scene.h"

#include "ui/dynamic_loading_scroll_view.h"
#include "ui/loaders.h"
#include "vocabulary/dictionary_client.h"
#include "vocabulary/word_card.h"
#include "vocabulary_test.h"

namespace test {
using namespace engine;
using namespace velunar;
using namespace testing;
namespace {

class DictionarySceneTest : public VocabularyTest {
protected:
    DictionarySceneTest() {
        signIn();
        // Ties the scene type to the class, so that `SceneManager` can build the screen when a
        // test shows that type.
        useScreen<VelunarDictionaryScene>(SceneType::Dictionary);
    }

    void open(const std::vector<std::string>& words) {
        // The reply must be in place before the scene is shown, since `settle()` lets the scene's
        // request finish.
        server.reply(kList, dictionaryReply(words));
        SceneManager::showSceneFromBottom(SceneType::Dictionary);
        settle();
    }

    static bool isOpen() { return find<VelunarDictionaryScene>() != nullptr; }
};

TEST_F(DictionarySceneTest, ARowSpeaksItsWordOrOpensItsCardWithoutTheAddButton) {
    open({"door", "window", "light"});
    // The latest word comes first and the rows have two columns: "light" and "window" side by
    // side, "door" below them. Heights grow upwards, so a smaller top is lower.
    EXPECT_LT(findText("a light")->worldBox().left(), findText("a window")->worldBox().left());
    EXPECT_LT(findText("a door")->worldBox().top(), findText("a light")->worldBox().top());

    tap(findPicture("ZudedeVuvorodVelunar/icon_sound.png"));
    settle();
    // Word 1 is "door". Each recording holds its own address, which shows whose sound was played.
    EXPECT_THAT(playedRecordings(), ElementsAre("/audio/word1.mp3"));
    EXPECT_EQ(find<WordInfoBaloon>(), nullptr);

    // Translations are numbered by place in the reply, so number 3 belongs to "light".
    tapText(" — слово 3");
    settle();
    screenshot("dictionary-card");
    EXPECT_THAT(server.requestsTo("wordinfo.php?word=light&app_id"), SizeIs(1));
    EXPECT_NE(findText("Перевод"), nullptr);
    EXPECT_EQ(findText(kAddButton), nullptr);

    tapText("Тренировать слова");
    EXPECT_THAT(host.callsTo("openApp"), IsEmpty()) << "the card covers the panel";
    pressBack();
    settle();
    // One press of the back key is enough: the screen goes and its card doesn't stay behind.
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(IBaloon::getActiveInstancesCount(), 0);
}

TEST_F(DictionarySceneTest, OnlyTheRowsNearTheViewAreBuiltAndLongTextsAreShortened) {
    std::vector<std::string> words(499, "word");
    words.emplace_back("long expression");
    // Entry 501 is a single word of 100,000 letters, which has no space to break at.
    words.emplace_back(100'000, 'w');
    open(words);
    screenshot("dictionary");

    // 501 entries must give fewer than 40 children, so rows far from the view have no nodes.
    EXPECT_THAT(find<DynamicLoadingScrollView>()->children(), SizeIs(Lt(40)));
    EXPECT_THAT(shownTexts(),
                IsSupersetOf({MatchesRegex("a w{5,40}\\.\\.\\."), MatchesRegex(" —.*\\.\\.\\.")}));
    EXPECT_EQ(findText(" — слово 501"), nullptr);
    // No label may run past the right edge of its parent, whatever the length of its text.
    for (const Label* label : findAll<Label>()) {
        EXPECT_LE(label->boundingBox().right(), label->parent()->width()) << label->text();
    }
}

TEST_F(DictionarySceneTest, AnEmptyDictionaryInvitesTheUserToWatch) {
    open({});
    screenshot("dictionary-empty");
    // The button belongs to the empty state, so other tests take its absence as proof that no
    // empty dictionary is claimed. A tap on it also closes the screen.
    tapText("Смотреть");
    settle();
    EXPECT_FALSE(isOpen());
}

TEST_F(DictionarySceneTest, OfflineTheLoaderStaysAndNoEmptyDictionaryIsClaimed) {
    // Stopped before the screen opens, so the reply that `open()` sets is never delivered.
    server.stop();
    open({"word"});
    screenshot("dictionary-offline");
    EXPECT_NE(find<ZudedeVuvorodLoader>(), nullptr);
    EXPECT_EQ(findText("Смотреть"), nullptr);
    pressBack();
    settle();
    EXPECT_FALSE(isOpen());
}

TEST_F(DictionarySceneTest, AfterABrokenOffReplyTheNextOneFillsTheScreen) {
    server.replyWith(kList, {.body = dictionaryReply({"word"}), .isCutOff = true});
    SceneManager::showSceneFromBottom(SceneType::Dictionary);
    settle();
    EXPECT_NE(find<ZudedeVuvorodLoader>(), nullptr);
    EXPECT_EQ(findText("Смотреть"), nullptr);

    // As on a return to the foreground: the list has no timestamp yet, so any reloads it.
    server.reply(kList, dictionaryReply({"word"}));
    server.reply(kTimestamp, R"({"ts": 7})");
    VideoDictionaryAPIManager::getInstance()->requestCurrentTimestamp();
    settle();
    EXPECT_EQ(find<ZudedeVuvorodLoader>(), nullptr);
    EXPECT_NE(findText("a word"), nullptr);
}

TEST_F(DictionarySceneTest, AScreenOpenedWhileTheLastOneSlidesAwayGetsTheList) {
    server.reply(kList, dictionaryReply({"word"}));
    // Holding the answer keeps the request open while the first screen leaves and the second one
    // arrives; the list must then reach the second.
    server.hold(kList);
    SceneManager::showSceneFromBottom(SceneType::Dictionary);
    advance(1);
    pressBack();
    SceneManager::showSceneFromBottom(SceneType::Dictionary);
    advance(1);
    server.release(kList);
    settle();
    EXPECT_NE(findText("a word"), nullptr);
}

TEST_F(DictionarySceneTest, TrainingOpensTheMainApplicationOrElseItsStorePage) {
    open({"word"});
    // The host has no result set for "openApp" yet, so this tap falls back to the store page. The
    // second tap succeeds, which is why one address is opened for two calls.
    tapText("Тренировать слова");
    host.setResult("openApp", true);
    tapText("Тренировать слова");

    EXPECT_THAT(host.callsTo("openApp"), SizeIs(2));
    EXPECT_THAT(host.openedUrls,
                ElementsAre("https://store.example.com/store/apps/details?id=dav.ederuzevorori.riro"));
}

}  // namespace
}  // namespace test
