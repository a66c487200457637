/*
 * Builds a scrolling page of three blocks: a banner with logo and description, advice on learning,
 * and links to the terms. Heights are not fixed in advance except for the banner: each column adds
 * up the heights of its wrapped texts, and the page is itself a column of the three blocks. The
 * width is therefore settled first, in init, and kept in contentWidth_, which all block builders
 * read.
 */
#include "screens/about_scene.h"

#include <initializer_list>

#include "core/deployment.h"
#include "core/screen_metrics.h"
#include "engine/bridge/platform.h"
#include "engine/scene/layer.h"
#include "engine/widgets/scroll_view.h"
#include "ui/elements.h"

namespace velunar {
using namespace engine;

namespace {

// In layout units.
constexpr double kTabletWidth = 946.66288 * 1.2;
constexpr double kMargin = 41.6665 * 1.2;
constexpr double kBlockGap = 49.9998;
constexpr double kTitleHeight = 208.3325 * 1.2;
constexpr double kLogoWidth = 158.3327 * 1.2;
constexpr double kPointGap = 29.16655;
constexpr double kGapAboveLinks = 24.9999;
constexpr double kGapBetweenLinks = 8.3333;

// Not passed through units(), so the line is equally thick whatever the scale of the layout.
constexpr float kUnderlineHeight = 2;  // points
constexpr Color3B kTitleColor{42, 53, 63};

constexpr char kDescription[] =
    "Tavrik Dedoda — тысячи фильмов, мультфильмов и сериалов на английском языке с двойными субтитрами. "
    "В разделе Premium действуют дополнительные материалы: видеообъяснения сложных выражений и словарь "
    "используемой лексики. Мы регулярно пополняем коллекцию фильмов, мультфильмов и сериалов — учите "
    "английский легко и с удовольствием на Tavrik Dedoda!";
constexpr char kHeading[] = "Как учить английский с Tavrik Dedoda:";
constexpr char kOnSubtitles[] =
    "– включайте одновременно русские и английские субтитры, если у вас начальный уровень английского, "
    "только английские - если средний и не включайте совсем, если продвинутый;";
constexpr char kOnPausing[] =
    "– поставьте воспроизведение на паузу и изучите содержание диалогов, добавляя незнакомые слова и "
    "выражения в личный словарь одним кликом;";
constexpr char kOnPractice[] =
    "– тренируйте словарный запас, запоминайте необычные фразы из видеообъяснений преподавателей, "
    "проходите мини-тесты и наслаждайтесь просмотром!";
constexpr char kRequest[] =
    "Пожалуйста, ознакомьтесь с условиями пользовательского соглашения и политикой конфиденциальности:";

// One entry of a column: a node, its distance from the column's left edge, and the space kept free
// under it.
struct Row {
    Node* node;
    float left = 0;
    float gapBelow = 0;
};

/// A block that is just high enough for its rows, which hang from its top.
Layout* createColumn(float width, std::initializer_list<Row> rows) {
    // The first pass adds up the height, the second walks down from it. Rows of 50 and 30 with
    // gaps of 10 and 0 give a column of 90, with their tops at 90 and 30. The gap of the last row
    // is counted too and becomes empty space at the bottom.
    float top = 0;
    for (const Row& row : rows) {
        top += row.node->height() + row.gapBelow;
    }
    Layout* column = Layout::create({width, top});
    for (const Row& row : rows) {
        addAt(*column, row.node, anchor::kTopLeft, {row.left, top});
        top -= row.node->height() + row.gapBelow;
    }
    return column;
}

Label* bodyText(const std::string& text, Color3B color = palette::kText) {
    return regularLabel(text, units(text_size::kBody), color);
}

/// `label`, wrapped between the margins of a block.
Row paragraph(Label* label, float blockWidth, double gapBelow) {
    // The width is reduced by both margins, while the row is moved in by one. In a block of 600
    // with margins of 50 the text is 500 wide and keeps 50 free on either side.
    return {wrapped(label, blockWidth - 2 * units(kMargin)), units(kMargin), units(gapBelow)};
}

Layout* createLink(const std::string& path, float width) {
    const std::string url = deployment().siteUrl + path;
    Label* address = bodyText(url);
    Layout* link = Layout::create({width, address->height()});
    // The address is captured by value, as the handler outlives this call. The handler belongs to
    // the whole row, so a tap beside the text opens the page too.
    link->onTap([url] { openUrl(url); });
    addAt(*link, address, anchor::kBottomLeft, {units(kMargin), 0});
    // The line hangs below the bottom edge of the link and adds nothing to its height; it takes
    // its room from the gap under the row.
    link->addChild(ColorLayer::create(kWhite, {address->width(), kUnderlineHeight}))
        ->setPosition({address->x(), -kUnderlineHeight});
    return link;
}

}  // namespace

bool VelunarAboutScene::init() {
    if (!VelunarBaseScene::init()) {
        return false;
    }
    createTopPanelWithBackAction("О приложении");

    const Size view{width() - SafeAreaInsetsHelper::getLeft() - SafeAreaInsetsHelper::getRight(),
                    sizeBelowTopPanel().height};
    // Must be set before the blocks are created below. On a tablet the column has a fixed width
    // and is centred: 1000 within a view of 1200 leaves 100 on the left. Elsewhere it fills the
    // view and left is 0.
    contentWidth_ = ScreenSizeManager::isTablet() ? units(kTabletWidth) : view.width;
    const float left = (view.width - contentWidth_) / 2;
    const float gap = units(kBlockGap);
    // The bottom inset is added to the gap of the last block, so that the links can be scrolled
    // clear of it.
    Layout* page =
        createColumn(view.width, {{createTitle(), left, gap},
                                  {createAboutVelunar(), left, gap},
                                  {createTermsOfUse(), left, gap + SafeAreaInsetsHelper::getBottom()}});

    ScrollView* scroll =
        addAt(*this, ScrollView::create(Axis::Vertical, view), anchor::kBottom, {width() / 2, 0});
    scroll->setInnerSize(page->contentSize());
    // The height is read back from the scroll view, so the page hangs from the top of the inner
    // area even where that is not as high as the page.
    addAt(*scroll, page, anchor::kTopLeft, {0, scroll->innerSize().height});
    return true;
}

Layout* VelunarAboutScene::createTitle() const {
    Layout* block = Layout::create({contentWidth_, units(kTitleHeight)});
    block->setBackgroundColor(kTitleColor);

    const float margin = units(kMargin);
    const float middle = block->height() / 2;
    // Margin, logo, margin. In layout units this is about 190 + 2 * 50 = 290; with one more margin
    // on the right, the text on a tablet gets about 1136 - 340 = 796.
    const float textLeft = units(kLogoWidth) + 2 * margin;
    addAt(*block, iconOfWidth("ZudedeVuvorodVelunar/info_logo.png", units(kLogoWidth)), anchor::kLeft,
          {margin, middle});
    addAt(*block, wrapped(bodyText(kDescription), contentWidth_ - textLeft - margin), anchor::kLeft,
          {textLeft, middle});
    return block;
}

Layout* VelunarAboutScene::createAboutVelunar() const {
    // The last paragraph has no gap, as the space between blocks is added in init.
    return createColumn(contentWidth_,
                        {paragraph(boldLabel(kHeading, units(text_size::kTitle)), contentWidth_, kPointGap),
                         paragraph(bodyText(kOnSubtitles), contentWidth_, kPointGap),
                         paragraph(bodyText(kOnPausing), contentWidth_, kPointGap),
                         paragraph(bodyText(kOnPractice), contentWidth_, 0)});
}

Layout* VelunarAboutScene::createTermsOfUse() const {
    // The link rows leave left at 0 because createLink indents the address itself.
    return createColumn(contentWidth_, {paragraph(bodyText(kRequest, kWhite), contentWidth_, kGapAboveLinks),
                                        {.node = createLink("/termsofuse", contentWidth_),
                                         .gapBelow = units(kGapBetweenLinks)},
                                        {.node = createLink("/privacy-policy-ru", contentWidth_)}});
}

}  // namespace velunar
