/*
 * Shows a film's state by the icon's colour and the label's text, both set in `show`, which the
 * constructor and the tap share.
 */
#include "screens/watched_toggle.h"

#include "catalogue/api_manager.h"
#include "ui/elements.h"

namespace velunar {
using namespace engine;
namespace {

// Layout units.
constexpr double kIconHeight = 15.83327;
constexpr double kGapAfterIcon = 8.3333;
constexpr double kFontSize = 16.6666;

}  // namespace

WatchedToggle::WatchedToggle(const PreviewInfo& title, float height)
    : icon_(iconOfHeight("ZudedeVuvorodVelunar/about_check_on.png", units(kIconHeight))),
      label_(regularLabel({}, units(kFontSize), palette::kText)) {
    setName("watched");
    addAt(*this, icon_, anchor::kLeft, {0, height / 2})->setName("watched_icon");
    addAt(*this, label_, anchor::kLeft, {icon_->boundingBox().right() + units(kGapAfterIcon), height / 2})
        ->setName("watched_lbl");
    // `show` reads this height back and replaces the zero width, so the height must be set before
    // it runs.
    Layout::setContentSize({0, height});
    show(title.is_watched);

    // The slug and the id are copied, because `title` is a reference that may be gone by the time
    // of a tap.
    onTap([this, slug = title.slug, movieId = title.movie_id] {
        show(!isWatched_);
        // `show` has already flipped the state, so a tap on an unwatched film sends 1.
        VelunarApiManager::getInstance()->requestToggleWatched(slug, movieId, kNoId, isWatched_ ? 1 : 0);
    });
}

void WatchedToggle::show(bool isWatched) {
    isWatched_ = isWatched;
    icon_->setColor(isWatched ? palette::kText : palette::kPanel);
    label_->setText(isWatched ? "ПРОСМОТРЕН" : "НЕ ПРОСМОТРЕН");
    // The two texts differ in length, so the width follows the label's right edge.
    Layout::setContentSize({label_->boundingBox().right(), height()});
}

}  // namespace velunar
