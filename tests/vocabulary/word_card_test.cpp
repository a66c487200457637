/*
 * Tests the card that opens over a tapped word, in its small form with one translation and its big
 * form with speakers, meanings and examples. The helpers reach it as a user does: `openSmall()`
 * taps a word in a line, and `openBig()` follows the link from there. Many tests hold an answer
 * and release it after the card has changed or closed, to see which card it reaches. The same
 * checks of the big form run on the default screen and on an upright phone.
 */
#include "vocabulary/word_card.h"

#include "engine/media/video_player.h"
#include "engine/scene/stage.h"
#include "ui/loaders.h"
#include "ui/page_view_extended.h"
#include "ui/scroll_view_extended.h"
#include "vocabulary_test.h"

namespace test {
using namespace engine;
using namespace velunar;
using namespace testing;
namespace {

/// `count` copies of `item`, as the inside of a JSON array.
std::string repeated(const std::string& item, int count) {
    // Starts with one copy and adds the commas in front of the others, so a count below 1 still
    // gives one item.
    std::string items = item;
    for (int i = 1; i < count; ++i) {
        items += "," + item;
    }
    return items;
}

class WordCardTest : public VocabularyTest {
protected:
    WordCardTest() = default;
    explicit WordCardTest(const Device& device) : VocabularyTest(device) {}

    void openSmall() {
        showLine("Turn the light on");
        tapWord("light");
        settle();
    }

    void openBig() {
        openSmall();
        tapText(kOtherMeanings);
        settle();
    }

    void tapAndSettle(const Node* node) {
        tap(node);
        settle();
    }

    void swipeLeft(const Node* node) {
        const Vec2 middle = node->worldBox().center();
        // Drags 280 units through the middle of the node, then gives the page a second to come to
        // rest.
        drag(middle + Vec2{140, 0}, middle - Vec2{140, 0});
        advance(1);
    }

    static bool liesWithin(const Node* node, const Rect& area) {
        // Testing two opposite corners, lower left and upper right, is enough for an upright
        // rectangle.
        return area.contains(node->worldBox().origin) &&
               area.contains({node->worldBox().right(), node->worldBox().top()});
    }
    static bool isOnScreen(std::string_view text) {
        return findText(text) && liesWithin(findText(text), {{}, visibleSize()});
    }

    void expectBigFormFitsTheScreen() {
        for (const char* text : {" - свет", kAddButton, "Ada", "Перевод", "существительное", "- огонь",
                                 "Пример использования", "Turn on the light.", "Включи свет."}) {
            EXPECT_TRUE(isOnScreen(text)) << text;
        }
        // A card at rest must cause no drawing: a single frame in this second would mean that
        // something still animates.
        EXPECT_EQ(framesDrawnIn(1), 0);
    }
};

TEST_F(WordCardTest, TheSmallFormWaitsForTheLookupThenSpeaksAndCyclesThroughAllVoices) {
    // Holding the lookup keeps the card in its waiting state, with the loader visible.
    server.hold(kLookup);
    showLine("Turn the light on");
    tapWord("light");
    advance(1);
    EXPECT_NE(find<ZudedeVuvorodLoader>(), nullptr);

    server.release(kLookup);
    settle();
    screenshot("card-small");
    EXPECT_TRUE(isOnScreen(kSmallCardLine));
    EXPECT_EQ(find<ZudedeVuvorodLoader>(), nullptr);
    // The card speaks once by itself, so four taps make five recordings and the last is the first
    // voice again. The disabled speaker is included here, unlike in the big form.
    for (int taps = 0; taps < 4; ++taps) {
        tapAndSettle(findPicture("icon_sound.png"));
    }
    EXPECT_THAT(playedRecordings(),
                ElementsAre("/audio/0.mp3", "/audio/1.mp3", "/audio/2.mp3", "/audio/3.mp3", "/audio/0.mp3"));
}

TEST_F(WordCardTest, ALongTranslationWrapsInsideTheBubbleAndClearOfTheLink) {
    const std::string translation = repeated(" очень длинный перевод", 4);
    server.reply(kLookup, lightReply(translation));
    openSmall();
    screenshot("card-small-long");

    const Label* line = findText("a light - " + translation);
    // The line is held to 0.4 of the screen's width, which makes a text of this length wrap.
    EXPECT_FLOAT_EQ(line->width(), 0.4F * visibleSize().width);
    // The bubble is two levels above the label.
    EXPECT_TRUE(liesWithin(line, line->parent()->parent()->worldBox()));
    // Heights grow upwards, so the lowest row of the text must end above the top of the link.
    EXPECT_GE(line->worldBox().bottom(), findText(kOtherMeanings)->worldBox().top());
}

TEST_F(WordCardTest, TheAddButtonStaysUntilTheWordIsSavedAndTheNextCardRemembersThat) {
    openSmall();
    // The addition fails, so the button must stay and can be tapped again.
    server.reply(kAdd, "", 500);
    tapAndSettle(findText(kAddButton));
    EXPECT_EQ(findText(kAddedNote), nullptr);

    // Success goes by the status; the body may be empty.
    server.reply(kAdd, "");
    tapAndSettle(findText(kAddButton));
    screenshot("card-small-added");
    EXPECT_EQ(findText(kAddButton), nullptr);

    tapAndSettle(findText("light "));
    EXPECT_NE(findText(kAddedNote), nullptr);
    // The second card uses the kept answer of the first, which by now has to say that the word is
    // added.
    EXPECT_THAT(server.requestsTo(kLookup), SizeIs(1));
}

TEST_F(WordCardTest, TheCallersOwnFunctionsTakeThePlaceOfTheServer) {
    std::vector<std::string> saved;
    InteractiveWordsParser parser("light");
    parser.setCustomAddToDictionaryFunction([&](const WordInfo&, const WordQueryParams& query,
                                                const std::string& translation, const std::string& part,
                                                const Callback& onAdded) {
        // Filling `saved` also changes what the check function below answers, so the next card
        // finds the word in the dictionary.
        saved = {query.word, translation, part};
        // Reports the addition to the card, in place of the server's answer.
        onAdded();
    });
    parser.setCustomCheckWordInDictionaryFunction([&](const auto&, const auto&) { return !saved.empty(); });
    showLine(parser);
    tapAndSettle(findText("light "));
    tapAndSettle(findText(kAddButton));
    EXPECT_THAT(saved, ElementsAre("light", "свет", "noun"));
    EXPECT_THAT(server.requestsTo(kAdd), IsEmpty());

    tapAndSettle(findText("light "));
    EXPECT_NE(findText(kAddedNote), nullptr);
}

TEST_F(WordCardTest, AFailedLookupClosesTheCardAndAnAnswerWithoutATranslationIsAskedForAgain) {
    server.reply(kLookup, "", 500);
    openSmall();
    EXPECT_EQ(IBaloon::getActiveInstancesCount(), 0);

    server.reply(kLookup, lightReply(""));
    tapAndSettle(findText("light "));
    tapAndSettle(findText("light "));
    // One failed lookup and two answers without a translation make three requests: none of them is
    // kept for the next card.
    EXPECT_THAT(server.requestsTo(kLookup), SizeIs(3));
}

TEST_F(WordCardTest, ALookupAnsweredAfterItsCardBeganToCloseShowsAndSaysNothing) {
    showLine("light dark");
    // After 0.1 seconds the card is still closing, after 1.0 it has had time to go. Two different
    // words are used, so each round sends its own lookup.
    for (const auto& [word, secondsClosing] : {std::pair{"light", 0.1}, std::pair{"dark", 1.0}}) {
        server.hold(kLookup);
        tapWord(word);
        advance(1);
        IBaloon::closeLastBaloon();
        advance(secondsClosing);
        server.release(kLookup);
        settle();
    }
    EXPECT_EQ(IBaloon::getActiveInstancesCount(), 0);
    EXPECT_THAT(playedRecordings(), IsEmpty());
}

TEST_F(WordCardTest, AnAdditionAnsweredLateReachesItsOwnCardInItsNewFormAndNoOther) {
    openSmall();
    server.hold(kAdd);
    // The addition is sent from the small form and answered when the card has already changed to
    // the big one.
    tapText(kAddButton);
    tapText(kOtherMeanings);
    advance(1);
    server.release(kAdd);
    settle();
    EXPECT_TRUE(isOnScreen(kAddedNote));
    tapAndSettle(findPicture("X.png"));

    // Looked up in advance, so that its card can show the button later without waiting for another
    // answer.
    tapAndSettle(findText("on "));
    tapAndSettle(findText("Turn "));
    server.hold(kAdd);
    tapText(kAddButton);
    tapWord("on");
    advance(2);
    // Makes sure that the other card is complete; without its button, the missing note below would
    // prove nothing.
    ASSERT_NE(findText(kAddButton), nullptr);
    server.release(kAdd);
    settle();
    // The answer belongs to "Turn", whose card has given way to that of "on".
    EXPECT_EQ(findText(kAddedNote), nullptr);
}

TEST_F(WordCardTest, TheBigFormShowsEverythingAndThenRests) {
    openBig();
    screenshot("card-big");
    expectBigFormFitsTheScreen();

    // The meanings are pages by part of speech; the swipe goes from the noun to the verb.
    swipeLeft(findText("- огонь"));
    EXPECT_TRUE(isOnScreen("to light"));
    tapAndSettle(findPicture("X.png"));
    EXPECT_EQ(IBaloon::getActiveInstancesCount(), 0);
}

TEST_F(WordCardTest, TheBigFormCountsTheSpeakersThatItListsFromTheFirst) {
    openBig();
    // Ben is disabled and Cy has no face, so the big form lists Ada and Dot.
    EXPECT_EQ(findText("Ben"), nullptr);
    EXPECT_EQ(findText("Cy"), nullptr);
    // Opacity 100 marks a speaker who isn't chosen, and 255 the chosen one.
    EXPECT_EQ(findText("Dot")->opacity(), 100);
    // Drops the recording that the small form spoke, so that the list below holds the taps alone.
    media.streams.clear();

    for (int taps = 0; taps < 3; ++taps) {
        tapAndSettle(findPicture("sound.png"));
    }
    tapAndSettle(findText("Dot"));
    // The taps go Ada, Dot, Ada, and then Dot by name. The recording still goes by the place in
    // the full reply, so Dot has number 3 although she is second in the list.
    EXPECT_THAT(playedRecordings(),
                ElementsAre("/audio/0.mp3", "/audio/3.mp3", "/audio/0.mp3", "/audio/3.mp3"));
    EXPECT_EQ(findText("Ada")->opacity(), 100);
    EXPECT_EQ(findText("Dot")->opacity(), 255);
}

TEST_F(WordCardTest, ALongListOfSpeakersFollowsTheChosenOneUpToItsEnd) {
    // Nineteen speakers and Zed make twenty, more than the view can show at once.
    const std::string others = repeated(R"({"id": "1", "name": "Ada", "enabled": "1"})", 19);
    server.reply(kLookup,
                 R"({"speakers_array": [)" + others + R"(, {"id": "2", "name": "Zed", "enabled": "1"}]})");
    openBig();
    EXPECT_FALSE(isOnScreen("Zed"));
    // The first tap speaks the first speaker, so the twentieth reaches Zed.
    for (int taps = 0; taps < 20; ++taps) {
        tap(findPicture("sound.png"));
    }
    advance(2);
    const Node* item = findText("Zed")->parent();
    // The right edges meet, so the list has scrolled to its end and not past it.
    EXPECT_NEAR(item->worldBox().right(), item->parent()->parent()->worldBox().right(), 0.1);
}

TEST_F(WordCardTest, ExamplesDoNotTurnWhileOnePlays) {
    // Set before the video starts. Five seconds outlast the tap and the first swipe, and are over
    // after the four seconds below.
    media.script.duration = 5;
    openBig();
    const PageViewExtended* examples = find<PageViewExtended>();
    tapAndSettle(examples);
    EXPECT_TRUE(media.last("first.mp4").isPlaying());
    swipeLeft(examples);
    EXPECT_EQ(examples->currentPageIndex(), 0);

    advance(4);
    // The player is removed when the video ends, which lets the pages turn again.
    EXPECT_EQ(find<VideoPlayer>(), nullptr);
    swipeLeft(examples);
    tapAndSettle(examples);
    EXPECT_TRUE(media.last("second.mp4").isPlaying());
}

TEST_F(WordCardTest, AnEmptyOrEnormousAnswerGivesACardThatStillWorks) {
    // One JSON string of 20,000 words, used for the word, its translation and an example.
    const std::string text = '"' + repeated("word ", 20'000) + '"';
    const std::string enormous = R"({"word": {"base_word": )" + text + R"(, "translation": )" + text +
                                 R"(, "parts_of_speech": {"a": {"values": [)" +
                                 repeated(R"({"value": "v"})", 20'000) + "]}}}," + R"("speakers_array": [)" +
                                 repeated(R"({"id": "1", "enabled": "1"})", 20'000) + "]," +
                                 R"("videos": [{"phrase_en": )" + text + "}," + repeated("{}", 20'000) + "]}";
    // "[]" is valid JSON but no object. It goes first because an answer without a translation
    // isn't kept, so the second round asks again and gets the enormous one.
    for (const std::string& reply : {std::string("[]"), enormous}) {
        server.reply(kLookup, reply);
        openBig();
        screenshot(reply == enormous ? "card-big-enormous" : "card-big-empty");
        // The reply has 20,000 meanings, speakers and examples; the limit shows that they don't
        // each get nodes.
        EXPECT_LT(Node::liveCount(), 2000);
        // With "[]" there is no speaker to play, and the tap must still do no harm.
        tapAndSettle(findPicture("sound.png"));
        tapAndSettle(findPicture("X.png"));
        EXPECT_EQ(IBaloon::getActiveInstancesCount(), 0);
    }
}

class UprightWordCardTest : public WordCardTest {
protected:
    // The device has to be passed on to the base class, as the screen is set up there before any
    // card is opened.
    UprightWordCardTest() : WordCardTest(kUprightPhone) {}
};

TEST_F(UprightWordCardTest, TheMeaningsLieAboveTheExamples) {
    openSmall();
    screenshot("card-small");
    tapAndSettle(findText(kOtherMeanings));
    screenshot("card-big");
    expectBigFormFitsTheScreen();
    // The meanings scroll in a view of their own, whose lower edge must lie above the heading of
    // the examples.
    EXPECT_GT(find<ScrollViewExtended>()->worldBox().bottom(),
              findText("Пример использования")->worldBox().top());
}

}  // namespace
}  // namespace test
