/*
 * Shows what a series is about and leads on to its episodes. Texts and trailer are both placed
 * from videoArea, a square computed from the screen alone, so they fit together without knowing of
 * each other. For a premium series the player and its picture lie in the same spot and
 * setTrailerShown swaps them; player events, a search and the app's moves to and from the
 * background all end in showing the picture. The trailer is stopped before the page is left
 * through the start button or back.
 */
#include "screens/about_serial_scene.h"

#include "catalogue/title_strings.h"
#include "core/screen_metrics.h"
#include "engine/media/video_player.h"
#include "engine/scene/stage.h"
#include "ui/color_button.h"
#include "ui/elements.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;
namespace {

constexpr double kContentWidth = 0.97;  // of the screen's

// Shares of the screen's height.
constexpr double kGap = 0.02;
constexpr double kGapBetweenTitles = 0.25 * kGap;
constexpr double kVideoSide = 0.42;
constexpr double kButtonHeight = 0.1;

constexpr double kButtonCornerRadius = 10;  // points
constexpr double kPreviewPressZoom = 0.01;

constexpr Color3B kEnglishTitleColor{38, 192, 117};
constexpr Color3B kRussianTitleColor{158, 167, 176};
constexpr Color3B kButtonColor{0, 185, 110};

float ofHeight(double share) {
    return static_cast<float>(share * visibleSize().height);
}

double widthInsideInsets(double share) {
    // The share is taken of the full width and the insets come off afterwards: 0.97 of 1000 with
    // insets of 20 on both sides gives 930.
    return share * visibleSize().width - SafeAreaInsetsHelper::getLeft() - SafeAreaInsetsHelper::getRight();
}

/// Where the trailer is, or would be.
Rect videoArea(const VelunarBaseScene& page) {
    const float side = ofHeight(kVideoSide);
    const double left = (page.width() - widthInsideInsets(kContentWidth)) / 2;
    // The origin is the bottom-left corner. On a screen 1000 high with 900 left under the panel,
    // the side is 420 and the bottom lies at 900 - 20 - 420 = 460.
    return {{left, page.sizeBelowTopPanel().height - ofHeight(kGap) - side}, {side, side}};
}

Label* createText(std::string text, FontSize size, Color3B color = kWhite) {
    return regularLabel(std::move(text), NodeUtils::getFontSize(size), color);
}

std::string wordsText(const SerialInfo& series) {
    // The cast makes the addition one of doubles, so it cannot overflow an int.
    const int count = truncateToInt(static_cast<double>(series.words_count) + series.expression_count);
    return countText(count, {" слово и выражение", "  слова и выражения", " слов и выражений"});
}

}  // namespace

void VelunarAboutSerialScene::showContent(const FullInfo& info) {
    createVideoPlayer();
    addTexts(info);
    addStartButton();
}

void VelunarAboutSerialScene::addTexts(const FullInfo& info) {
    const Rect video = videoArea(*this);
    const float gap = ofHeight(kGap);

    // The pen marks the top-left corner of the next line. addLine moves it down by the line's
    // height and the gap, so the calls must follow the order on the screen.
    Vec2 pen{video.right() + gap, video.top()};
    const auto addLine = [&](Label* line, float gapBelow) {
        addAt(*this, line, anchor::kTopLeft, pen);
        pen.y -= line->height() + gapBelow;
    };
    addLine(createText(preview().title_en, FontSize::Step2, kEnglishTitleColor), ofHeight(kGapBetweenTitles));
    addLine(createText(preview().title_ru, FontSize::Step0, kRussianTitleColor), gap);
    addLine(createText(countText(preview().episodes, {" серия", " серии", " серий"}), FontSize::Step1), gap);
    if (isPremium()) {
        addLine(createText(wordsText(info.serial), FontSize::Step1), gap);
    }

    Label* description = createText(info.descr_ru, FontSize::Step2);
    description->setDimensions({widthInsideInsets(kContentWidth), video.size.height});
    // Under the trailer for a premium series. Otherwise the gap already taken off is given back
    // and a panel's height used in its place: with the pen at 580, a gap of 20 and a panel of 80,
    // the top is 520.
    const float top = isPremium() ? video.bottom() - gap : pen.y + gap - topPanel()->height();
    addAt(*this, description, anchor::kTopLeft, {video.left(), top});
}

void VelunarAboutSerialScene::addStartButton() {
    ColorButton* button = ColorButton::createWithOption(
        {widthInsideInsets(1), ofHeight(kButtonHeight)},
        ColorButton::plainOption(kButtonColor, "Начать просмотр", NodeUtils::getFontSize(FontSize::Step3),
                                 kButtonCornerRadius));
    addAt(*this, button, anchor::kBottom, {width() / 2, SafeAreaInsetsHelper::getBottom()});
    button->onTap([this] {
        stopTrailer();
        replaceWith(isPremium() ? SceneType::SelectChapter : SceneType::LightSerial);
    });
}

void VelunarAboutSerialScene::back() {
    stopTrailer();
    TitlePage::back();
}

void VelunarAboutSerialScene::createVideoPlayer() {
    // A return to the foreground may come before the record has arrived, hence the second
    // condition.
    if (!isPremium() || !record().isValid()) {
        return;
    }
    // A return to the foreground builds a new pair, so the old one has to go first. Both pointers
    // are set again before setTrailerShown uses them at the end.
    removeChild(videoPlayer_);
    removeChild(previewButton_);
    const Rect area = videoArea(*this);

    videoPlayer_ = NodeUtils::createVideoPlayerWithPreloader(
        record().serial.about_url, area.size, {}, /*removeWhenCompleted=*/false, /*noBackground=*/false,
        whileAlive(this, [this](VideoPlayer*, PlaybackEvent event) { onTrailerEvent(event); }));
    addAt(*this, videoPlayer_, anchor::kBottomLeft, area.origin);

    previewButton_ = Button::create({"ZudedeVuvorodVelunar/preview.jpg", {}, {}});
    previewButton_->scaleToHeight(area.size.height);
    previewButton_->setPressZoom(kPreviewPressZoom);
    // Without an address the loader would spin for ever.
    previewButton_->setEnabled(!record().serial.about_url.empty());
    previewButton_->onTap([this] {
        setTrailerShown(true);
        videoPlayer_->play();
    });
    addAt(*this, previewButton_, anchor::kBottomLeft, area.origin);
    setTrailerShown(false);
}

void VelunarAboutSerialScene::onTrailerEvent(PlaybackEvent event) {
    // Either way the picture comes back. A stopped player is given its address again, one that ran
    // to the end is only rewound; it is still there because it was created with
    // removeWhenCompleted off.
    if (event == PlaybackEvent::Stopped) {
        setTrailerShown(false);
        videoPlayer_->setURL(record().serial.about_url);
    } else if (event == PlaybackEvent::Completed) {
        setTrailerShown(false);
        videoPlayer_->seekTo(0);
    }
}

void VelunarAboutSerialScene::setTrailerShown(bool isShown) {
    // Exactly one of the two is visible after each call.
    videoPlayer_->setVisible(isShown);
    previewButton_->setVisible(!isShown);
}

void VelunarAboutSerialScene::pauseTrailer() {
    if (videoPlayer_) {
        // Without a seek, the player is left where it was. After a search the same player goes on
        // to serve, whereas a return from the background replaces it.
        videoPlayer_->pause();
        setTrailerShown(false);
    }
}

void VelunarAboutSerialScene::stopTrailer() {
    if (videoPlayer_) {
        videoPlayer_->stop();
    }
}

}  // namespace velunar
