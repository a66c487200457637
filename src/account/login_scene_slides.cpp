#include <array>

#include "account/login_scene.h"
#include "engine/actions/actions.h"
#include "engine/scene/draw_node.h"
#include "ui/color_button.h"
#include "ui/elements.h"
#include "ui/node_utils.h"
#include "ui/page_view_extended.h"

namespace velunar {
using namespace engine;
namespace {

struct Slide {
    const char* image;
    const char* caption;
};

constexpr std::array kSlides{
    Slide{"slides/1.png", "Включайте английские и русские субтитры"},
    Slide{"slides/2.png",
          "Получайте контекстный перевод слова, слушайте произношение, добавляйте слова в словарь"},
    Slide{"slides/3.png", "Смотрите видеообъяснения сложных слов и выражений"},
    Slide{"slides/4.png", "Поставьте видео на паузу и изучите весь сценарий"},
};

constexpr int kSlidesZ = 12;
constexpr double kGrowSeconds = 1;
constexpr double kShrinkSeconds = 0.42;

// In fractions of the screen.
constexpr double kHeaderHeight = 0.1;
constexpr double kFooterHeight = 0.2;
constexpr double kButtonWidth = 0.35;
constexpr double kTurningDrag = 0.2;

constexpr double kButtonHeight = 0.6;  // of the footer's
constexpr double kButtonRadius = 15;   // points
constexpr float kCirclesPercentY = 10;

/// On a screen of a greater aspect ratio, the caption stands beside the picture instead of below it.
constexpr double kWideAspect = 1.5;

// In fractions of a page.
constexpr double kPictureShare = 0.42;
constexpr Vec2 kWidePicturePlace{0.5, 0.6};
constexpr Vec2 kWideCaptionPlace{0.75, 0.6};
constexpr Vec2 kNarrowCaptionPlace{0.5, 0.35};
constexpr double kNarrowCaptionWidth = 0.8;

constexpr Color3B kHeaderColor{244, 246, 246};
constexpr Color3B kFooterColor{248, 248, 248};
constexpr Color3B kFooterEdgeColor{230, 230, 230};
constexpr Color3B kButtonColor{0, 185, 110};
constexpr Color3B kCircleColor{213, 215, 217};

Node* createHeader(Size size) {
    Node* const header = ColorLayer::create(kHeaderColor, size);
    addCentered(*header, boldLabel("Как изучать английский с Tavrik Dedoda",
                                   NodeUtils::getFontSize(FontSize::Step4), kBlack));
    return header;
}

Node* createFooter(Size size, std::function<void()> onWatch) {
    Node* const footer = ColorLayer::create(kFooterColor, size);
    footer->addChild(DrawNode::create())
        ->drawLine(size.at(anchor::kTopLeft), size.at(anchor::kTopRight), kFooterEdgeColor);
    ColorButton* const button = ColorButton::createWithOption(
        {size.width * kButtonWidth, size.height * kButtonHeight},
        ColorButton::plainOption(kButtonColor, "Смотреть", NodeUtils::getFontSize(FontSize::Step5),
                                 kButtonRadius));
    onFirstTap(*addCentered(*footer, button), std::move(onWatch));
    return footer;
}

void shrinkAway(Node& popup) {
    popup.stopAllActions();
    popup.runAction(act::sequence({act::scaleTo(kShrinkSeconds, 0, Ease::BackIn), act::removeSelf()}));
}

}  // namespace

void LoginScene::showSlides() {
    addCentered(*this, createSlidesPopup(), kSlidesZ);
}

Layout* LoginScene::createSlidesPopup() const {
    Layout* const popup = Layout::create(contentSize());
    popup->setTouchEnabled(true);
    popup->setBackgroundColor(kWhite);

    const Size header{width(), height() * kHeaderHeight};
    const Size footer{width(), height() * kFooterHeight};
    popup->addChild(createHeader(header))->setY(height() - header.height);
    popup->addChild(createFooter(footer, [popup] { shrinkAway(*popup); }));
    addAt(*popup, createSlidePages({width(), height() - header.height - footer.height}), anchor::kBottomLeft,
          {0, footer.height});

    popup->setScale(0);
    popup->runAction(act::scaleTo(kGrowSeconds, 1, Ease::BackOut));
    return popup;
}

Node* LoginScene::createSlidePages(Size size) const {
    PageViewExtended* const pages = PageViewExtended::create();
    pages->setContentSize(size);
    pages->setScrollThreshold(size.width * kTurningDrag);
    pages->setCirclesPositionPercentY(kCirclesPercentY);
    pages->setCirclesColor(kCircleColor);
    for (const Slide& slide : kSlides) {
        pages->addPage(createSlide(size, slide.image, slide.caption));
    }
    return pages;
}

Layout* LoginScene::createSlide(Size pageSize, const std::string& image, const std::string& caption) const {
    Layout* const page = Layout::create(pageSize);
    const auto addCaption = [&](double wrapWidth, Vec2 place) {
        Label* const label = regularLabel(caption, NodeUtils::getFontSize(FontSize::Step5), kBlack);
        addAt(*page, wrapped(label, wrapWidth, TextAlignment::Center), anchor::kCenter, pageSize.at(place));
    };
    if (width() / height() > kWideAspect) {
        const double columnWidth = pageSize.width * kPictureShare;
        addAt(*page, iconOfWidth(image, columnWidth), anchor::kRight, pageSize.at(kWidePicturePlace));
        addCaption(columnWidth, kWideCaptionPlace);
    } else {
        addAt(*page, iconOfHeight(image, pageSize.height * kPictureShare), anchor::kBottom,
              pageSize.center());
        addCaption(pageSize.width * kNarrowCaptionWidth, kNarrowCaptionPlace);
    }
    return page;
}

}  // namespace velunar
