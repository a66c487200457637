#pragma once

#include "engine/base/geometry.h"

namespace engine {

/// The one finger. Its points are in world space.
struct Touch {
    Vec2 start;
    Vec2 previous;
    Vec2 position;

    Vec2 travel() const { return position - start; }
};

enum class Axis { Horizontal, Vertical };

/// A node that scrolls. It follows every touch that it or one of its descendants claims; once the finger
/// has clearly moved, the innermost scroller that can go that way takes the touch and cancels it for the
/// rest.
class Scroller {
public:
    virtual bool canScroll(Axis axis) const = 0;

    /// While true, a new touch is taken at once: it catches the content instead of pressing what flies by.
    virtual bool isCoasting() const = 0;

    /// The touch has become this scroller's drag. Moves before this call are to be ignored.
    virtual void onDragBegan() = 0;

    /// `notches` are positive towards the top and the right. False leaves them to an outer scroller.
    virtual bool onWheel(Vec2 notches) = 0;

protected:
    ~Scroller() = default;
};

}  // namespace engine
