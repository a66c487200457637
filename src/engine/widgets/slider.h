#pragma once

#include <string>

#include "engine/scene/nine_slice.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/widget.h"

namespace engine {

/// A ball on a bar, from 0 to 100 percent. The bar is a nine-slice of the content size, and the ball takes
/// touches too. Anchored at its centre.
class Slider : public Widget {
public:
    enum class Event { PercentChanged };
    using Listener = std::function<void(Slider* sender, Event event)>;

    struct Pictures {
        std::string bar;
        std::string progress;  ///< covers the bar up to the ball
        std::string ball;
    };

    static Slider* create(const Pictures& pictures) { return make<Slider>(pictures); }

    explicit Slider(const Pictures& pictures);

    /// Kept within the range. Fires no event.
    void setPercent(int percent);
    int percent() const { return percent_; }

    /// For tinting and scaling.
    Sprite& ball() const { return *ball_; }

    /// The listener hears of a touch going down, and of every move that changes the percent.
    void addEventListener(Listener listener) { percentListener_ = std::move(listener); }

    void setContentSize(Size size) override;
    bool hitTest(Vec2 worldPoint) const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    int percentAt(Vec2 worldPoint) const;
    void slideTo(int percent);
    void placeParts();

    RefPtr<NineSlice> bar_;
    RefPtr<NineSlice> progress_;
    RefPtr<Sprite> ball_;
    Listener percentListener_;
    int percent_ = 0;
};

}  // namespace engine
