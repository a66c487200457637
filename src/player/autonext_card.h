#pragma once

#include <functional>

#include "catalogue/records.h"
#include "engine/scene/label.h"
#include "engine/widgets/layout.h"

namespace velunar {

/// Names the next episode and counts down to it. Cancelling removes the card.
class AutonextCard : public engine::Layout {
public:
    /// `goOn` is called when the time is up, or sooner if the user asks for it.
    AutonextCard(const SerialSeasonEpisodeInfo& next, int seconds, const std::function<void()>& goOn);

    /// Comes in from beyond `rightEdge`, a little above `floor`.
    void slideIn(float rightEdge, float floor);

private:
    void addButtons(engine::Node& body, std::function<void()> goOn);
    void showSecondsLeft(int seconds);

    engine::Label* countdown_ = nullptr;  // its tag is the number that it shows
};

}  // namespace velunar
