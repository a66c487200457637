/*
 * Lays out subtitle lines as rows of tappable words and checks their geometry, their highlighting
 * and the cards that they open. A line goes through a parser into a layout of rows, where each
 * word is a label over a coloured band. Expected positions are computed from labels measured in
 * the same font, so they don't depend on fixed pixel numbers. Taps go through the stage like real
 * touches, and the lookups that follow are read from the server's log.
 */
#include "engine/media/video_player.h"
#include "ui/elements.h"
#include "vocabulary/word_card.h"
#include "vocabulary_test.h"

namespace test {
using namespace engine;
using namespace velunar;
using namespace testing;
namespace {

constexpr char kVideoIcon[] = "ZudedeVuvorodVelunar/videoeexplan_subtitles.png";

class InteractiveWordsTest : public VocabularyTest {
protected:
    static Size sizeOf(const std::string& text) { return regularLabel(text, kFontSize)->contentSize(); }
    // A word's label carries a trailing space, so searches and widths must include it.
    static Rect boxOf(const std::string& word) { return findText(word + " ")->worldBox(); }
    static Node& bandOf(const std::string& word) {
        // The band is the first child of the node that holds the label, which puts it behind the
        // text.
        return *findText(word + " ")->parent()->children().front();
    }

    static std::vector<std::size_t> wordsPerRow(const Node* block) {
        std::vector<std::size_t> counts;
        for (const RefPtr<Node>& row : block->children()) {
            counts.push_back(row->children().size());
        }
        return counts;
    }
};

TEST_F(InteractiveWordsTest, ARowEndsOnlyWhenTheNextWordWouldNotFit) {
    const Size word = sizeOf("word ");
    // With words of width w, a row of 2w takes two: an exact fit still counts. One unit less
    // leaves one word per row.
    EXPECT_THAT(wordsPerRow(showLine("word word word", 2 * word.width)), ElementsAre(2, 1));
    EXPECT_THAT(wordsPerRow(showLine("word word word", 2 * word.width - 1)), ElementsAre(1, 1, 1));

    const Layout* narrow = showLine("word word", 10);
    // Even the first word is too wide here, so the row begun for it stays empty and each word gets
    // its own.
    EXPECT_THAT(wordsPerRow(narrow), ElementsAre(0, 1, 1));
    // Two rows of 1.2 times the text height: the empty first row adds nothing.
    EXPECT_THAT(narrow->contentSize(), IsSize({10, 2 * 1.2 * word.height}));
    EXPECT_THAT(showLine(" ", 300)->contentSize(), IsSize({300, 0}));
}

TEST_F(InteractiveWordsTest, RowsRunFromTheTopAndAreCentredOrOnTheLeft) {
    InteractiveWordsParser parser("first-and-long last");
    // The width leaves 20 units after the first word, too few for "last", which forces two rows.
    const float width = sizeOf("first-and-long ").width + 20;
    const Rect block = showLine(parser, width)->worldBox();
    EXPECT_NEAR(boxOf("first-and-long").top(), block.top(), 0.01);
    // Two rows of equal height meet in the middle of the block, so the second one starts there.
    EXPECT_NEAR(boxOf("last").top(), block.center().y, 0.01);
    EXPECT_NEAR(boxOf("last").center().x, block.center().x, 0.01);

    parser.setCenterAlign(false);
    showLine(parser, width);
    EXPECT_NEAR(boxOf("last").left(), block.left(), 0.01);
}

TEST_F(InteractiveWordsTest, AnExpressionStandsOnOneBandAndIsLookedUpAsAWhole) {
    InteractiveWordsParser parser(R"(I <expr base="give up on">Gave up on</expr> it)");
    parser.setContextParams(31, 4);
    showLine(parser);
    // Bands of one expression touch, so the three words read as one strip.
    EXPECT_NEAR(bandOf("Gave").worldBox().right(), bandOf("up").worldBox().left(), 0.01);
    // The band of the last word ends with its letters, before the trailing space.
    EXPECT_NEAR(bandOf("on").worldBox().right(), boxOf("on").right() - sizeOf(" ").width, 0.01);

    tapWord("Gave");
    settle();
    // The base form is looked up, not the words shown, and the context numbers 31 and 4 go with
    // it.
    EXPECT_THAT(server.requestsTo("word=give%20up%20on&post_id=31&piece_index=4&expression_form="),
                SizeIs(1));
    // A lit expression has opacity 102, while a lit single word has 255.
    EXPECT_EQ(bandOf("Gave").opacity(), 102);
}

TEST_F(InteractiveWordsTest, AWordIsLitForAsLongAsACardOfItIsOpen) {
    std::string events;
    InteractiveWordsParser parser("The Lights, please");
    parser.setOnOpenBaloonCallback([&] { events += "open "; });
    parser.setOnClosedBaloonCallback([&] { events += "closed "; });
    showLine(parser);
    EXPECT_EQ(bandOf("Lights,").opacity(), 0);

    tapWord("Lights,");
    settle();
    tapWord("Lights,");
    settle();
    // The second card opens before the first one closes. A band that went dark at the first
    // "closed" would be wrong, as one card of the word is still open.
    EXPECT_EQ(events, "open open closed ");
    EXPECT_EQ(bandOf("Lights,").opacity(), 255);
    // The word is sent without its comma and in small letters, and two taps need one request.
    EXPECT_THAT(server.requestsTo("word=lights&post_id=0&piece_index=0"), SizeIs(1));

    // A tap away from the words and the card closes the last card.
    tap({5, 700});
    settle();
    EXPECT_EQ(events, "open open closed closed ");
    EXPECT_EQ(bandOf("Lights,").opacity(), 0);
}

TEST_F(InteractiveWordsTest, TheChosenPhaseOfATouchOpensTheCard) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        InteractiveWordsParser parser("light");
        parser.setTouchType(phase);
        showLine(parser);
        touchDown(boxOf("light").center());
        // With `Began` the card is there while the finger is down; with `Ended` it comes on
        // release. Either way one touch gives one card, as the check after `touchUp()` shows.
        EXPECT_EQ(IBaloon::getActiveInstancesCount(), phase == TouchPhase::Began ? 1 : 0);
        touchUp();
        EXPECT_EQ(IBaloon::getActiveInstancesCount(), 1);
        // Closed so that the next round counts from zero again.
        IBaloon::closeLastBaloon();
        settle();
    }
}

TEST_F(InteractiveWordsTest, TheFirstWordOfAnExplanationCarriesTheIconThatPlaysItsVideo) {
    InteractiveWordsParser parser(
        R"(Well, I <expr base="give up">gave up</expr> on him, so <explanation url=")" +
        server.url("why.mp4") + R"("><expr base="e">break a leg</expr> tonight</explanation>!)");
    parser.setShadow(kBlack);
    showLine(parser);
    screenshot("word-rows");
    // The node that holds the icon ends exactly where the first word of the explanation begins.
    EXPECT_NEAR(findPicture(kVideoIcon)->parent()->worldBox().right(), boxOf("break").left(), 0.01);
    EXPECT_THAT(findText("tonight ")->color(), IsColor({131, 160, 240}));

    tap(findPicture(kVideoIcon));
    settle();
    EXPECT_TRUE(media.last("why.mp4").isPlaying());
    // The icon plays the video without opening a card, although it stands beside an expression.
    EXPECT_EQ(find<WordInfoBaloon>(), nullptr);
}

// `showLine` lets its parser go at once, so every tap on its words is made after the tokens are gone.
TEST_F(InteractiveWordsTest, WordsAndCardsMayOutliveEachOtherAndLeaveNothingBehind) {
    // Runs out what the fixture started, so that the node count below is a steady starting point.
    settle();
    const int nodesBefore = Node::liveCount();
    Layout* line = showLine(R"(<expr base="light up">lit up</expr> light)");
    tapWord("lit");
    settle();
    tapWord("light");
    // The line goes while the card of "light" is still opening; the card must finish without the
    // word that it came from.
    line->removeFromParent();
    settle();
    EXPECT_NE(findText(kSmallCardLine), nullptr);

    IBaloon::closeLastBaloon();
    settle();
    // Equal counts show that cards, bands and words were all released.
    EXPECT_EQ(Node::liveCount(), nodesBefore);
}

}  // namespace
}  // namespace test
