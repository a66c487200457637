/*
 * Builds the band of video examples, with one page for each example shown. A page has the poster
 * at its top, a play button over it, and the phrase in two languages above a dark shade. Tapping
 * the button puts a player over the poster and holds the pages still; when the video completes,
 * paging and the button come back.
 */
#include "engine/base/log.h"
#include "engine/media/video_player.h"
#include "engine/scene/layer.h"
#include "ui/page_view_extended.h"
#include "vocabulary/card_elements.h"
#include "vocabulary/word_card.h"

namespace velunar {
using namespace engine;
namespace {

// Width over height: a band 540 wide gets a video 300 high.
constexpr double kVideoAspect = 1.8;

/// How far a drag must go to turn the page, as a share of the band's width.
constexpr double kTurnThreshold = 0.2;

// As shares of the video's height.
constexpr double kPlayIconHeight = 0.2;
constexpr double kShadeHeight = 0.25;

// As shares of the band's height.
constexpr double kPhrasesBottom = 0.125;
constexpr double kPhrasesGap = 0.025;
constexpr double kMostPhraseHeight = 0.3;

constexpr Color3B kShadeColor{20, 20, 20};
constexpr Color3B kRussianPhraseColor{133, 133, 133};

/// Adds a node that lies where the video does, at the top of the page.
template <typename T>
T* addOverVideo(Node& page, T* node) {
    return addAt(page, node, anchor::kTopLeft, {0, page.height()});
}

/// The pages do not turn until the video has ended.
void play(const std::string& url, PageView& pages, Node& page, Node& playButton) {
    pages.setEnabled(false);
    playButton.setVisible(false);
    // Both references are guarded by the life of `pages` alone, which is enough because the button
    // sits on one of its pages.
    const auto onCompleted = [&pages, &playButton] {
        pages.setEnabled(true);
        playButton.setVisible(true);
    };
    addOverVideo(page, NodeUtils::createVideoPlayerWithPreloader(url, playButton.contentSize(),
                                                                 whileAlive(&pages, onCompleted), true, true))
        ->play();
}

void addPhrases(Node& page, const VideoPieceInfo& example, Size band) {
    const auto addPhrase = [&](Label* label, double bottom) {
        // Wraps to the band's width first, since the height to be limited depends on the number of
        // lines.
        wrapped(label, band.width, TextAlignment::Center);
        confined(label, {band.width, kMostPhraseHeight * band.height});
        return addAt(page, label, anchor::kBottom, {band.width / 2, bottom});
    };
    // The Russian phrase has a fixed bottom and the English one is stacked on it. In a band 400
    // high the first starts at 50; if it is 40 high, it ends at 90 and the second starts at 100.
    const Label* russian = addPhrase(cardLabel(example.phrase_ru, FontSize::Step0, kRussianPhraseColor),
                                     kPhrasesBottom * band.height);
    addPhrase(cardLabel(example.phrase_en, FontSize::Step1, kWhite),
              russian->boundingBox().top() + kPhrasesGap * band.height);
}

Layout* createExamplePage(const VideoPieceInfo& example, PageView& pages, Size band) {
    const Size video{band.width, band.width / kVideoAspect};
    auto* page = Layout::create(pages.contentSize());
    addOverVideo(*page, NodeUtils::getSpriteFromURL(example.poster_url, video, {}, anchor::kBottom));

    auto* playButton = addOverVideo(*page, Button::createArea(video));
    // The icon is a child of the button, so `play` hides both at once.
    addCentered(*playButton, iconOfHeight("playBtn.png", kPlayIconHeight * video.height));
    // The url is copied, so the tap does not depend on `example`. The button and the page are
    // captured as plain pointers, and the button itself lies on that page.
    playButton->onTap(
        [url = example.video_url, &pages, page, playButton] { play(url, pages, *page, *playButton); });

    // Runs from clear to dark, so the shade has no hard upper edge across the picture.
    auto* shade = GradientLayer::create({kShadeColor, 0}, kShadeColor, ColorButton::kDownwards,
                                        {video.width, kShadeHeight * video.height});
    // This is the lower edge of the video: on a page 500 high with a video of 300, the shade
    // starts at y 200 and rises 75.
    addAt(*page, shade, anchor::kBottomLeft, {0, page->height() - video.height});
    addPhrases(*page, example, band);
    return page;
}

}  // namespace

Layout* WordInfoBaloon::createVideoExamplesLayout(const Size& size) const {
    logLine("create video examples layout!");
    auto* band = Layout::create(size);
    // The threshold is handed over as a length, so a band 1000 wide needs a drag of 200.
    auto* pages = addTitledPages(*band, "Пример использования", size.width, kTurnThreshold * size.width);
    for (const VideoPieceInfo& example : shownItems(_word_info.videos)) {
        pages->addPage(createExamplePage(example, *pages, size));
    }
    return band;
}

}  // namespace velunar
