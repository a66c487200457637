/*
 * Shows an episode's state by the colour of one picture, and flips it on a tap before the listener
 * hears of it.
 */
#include "screens/watched_mark.h"

#include "catalogue/records.h"
#include "screens/series_look.h"
#include "ui/elements.h"

namespace velunar {
using namespace engine;

namespace {

constexpr char kTick[] = "ZudedeVuvorodVelunar/watched_check.png";
constexpr Color3B kUnwatchedColor{79, 99, 116};

}  // namespace

WatchedMark::WatchedMark(const SerialSeasonEpisodeInfo& episode, float height, Listener onToggled)
    : tick_(iconOfHeight(kTick, height)) {
    setAnchor(anchor::kLeft);
    Button::setContentSize(tick_->scaledSize());
    addCentered(*this, tick_);
    tick_->setName("watched");
    // `episodeId` reads the id back from this tag, so a later tap does not need `episode`.
    tick_->setTag(episode.ID);
    setWatched(episode.is_watched);

    onTap([this, onToggled = std::move(onToggled)] {
        // Changed first, so the listener is given the new state.
        setWatched(!isWatched_);
        notify(onToggled, episodeId(), isWatched_);
    });
}

void WatchedMark::setWatched(bool isWatched) {
    isWatched_ = isWatched;
    tick_->setColor(isWatched ? series_look::kGreen : kUnwatchedColor);
}

}  // namespace velunar
