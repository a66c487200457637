/*
 * Builds the band of meanings, with one page for each part of speech shown. A page holds a
 * scrolling list that begins with the part of speech and the word with its article, followed by
 * the meanings. The frame around the list belongs to the band and not to the pages, so it stays in
 * place while they turn.
 */
#include "ui/page_view_extended.h"
#include "ui/scroll_view_extended.h"
#include "vocabulary/card_elements.h"
#include "vocabulary/word_card.h"

namespace velunar {
using namespace engine;
namespace {

// As shares of the band's width.
constexpr double kPageWidth = 0.95;
constexpr double kTextMargin = 0.05;
constexpr double kTurnThreshold = 0.3;

// As shares of the band's height.
constexpr double kListHeight = 0.8;
constexpr double kLineGap = 0.02;
// Works out at 0.04 of the band's height, twice the gap between lines.
constexpr double kHeadingGap = 0.05 * kListHeight;

constexpr Color3B kPartOfSpeechColor{141, 191, 140};
constexpr Color3B kFrameColor{242, 242, 242};

Size listSizeIn(Size band) {
    return {kPageWidth * band.width, kListHeight * band.height};
}

ScrollView* createMeaningList(const PartOfSpeech& part, const std::string& word, Size band) {
    auto* list = ScrollViewExtended::create();
    list->setContentSize(listSizeIn(band));
    list->setBackgroundColor(kWhite);

    // The lines hang down from y 0 until it is known how high they are together.
    const double margin = kTextMargin * band.width;
    double depth = kLineGap * band.height;
    const auto addLine = [&](Label* line, double gapBelow) {
        addAt(*list, wrapped(line, list->width() - 2 * margin), anchor::kTopLeft, {margin, -depth});
        depth += line->height() + gapBelow * band.height;
    };
    addLine(cardLabel(part.part_of_speech_ru, FontSize::Step2, kPartOfSpeechColor), kHeadingGap);
    addLine(boldCardLabel(part.article + " " + word, FontSize::Step3), kHeadingGap);
    for (const std::string& value : shownItems(part.values)) {
        addLine(cardLabel("- " + value, FontSize::Step1), kLineGap);
    }

    // The last line has already added its own gap to `depth`, so one more gap is left free below
    // it.
    list->setInnerSize({list->width(), depth + kLineGap * band.height});
    // Lifts the lines by the full height: in a list 700 high, the one at -10 ends up at 690. The
    // loop moves whatever the list holds, so a node with a final position may only be added after
    // it.
    for (const RefPtr<Node>& line : list->children()) {
        line->setY(line->y() + list->innerSize().height);
    }
    return list;
}

Node* createFrame(Size size) {
    auto* frame =
        ColorButton::createWithOption(size, {.firstColor = kTransparent, .secondColor = kTransparent});
    frame->addBorder(kFrameColor);
    // The frame covers the lists, so without this they could not be dragged.
    frame->setSwallowsTouches(false);
    return frame;
}

}  // namespace

Layout* WordInfoBaloon::createMeaningsLayout(const Size& size) const {
    auto* band = Layout::create(size);
    auto* pages = addTitledPages(*band, "Перевод", kPageWidth * size.width, kTurnThreshold * size.width);
    const Vec2 topLeft{0, pages->height()};
    for (const PartOfSpeech& part : shownItems(_word_info.parts_of_speech)) {
        auto* page = Layout::create(pages->contentSize());
        addAt(*page, createMeaningList(part, _word_info.word_base_word, size), anchor::kTopLeft, topLeft);
        pages->addPage(page);
    }
    // Has the same size and corner as the lists, so that it encloses whichever one is on show.
    addAt(*band, createFrame(listSizeIn(size)), anchor::kTopLeft, topLeft);
    return band;
}

}  // namespace velunar
