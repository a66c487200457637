#pragma once

#include "engine/scene/nine_slice.h"
#include "engine/scene/sprite.h"
#include "ui/baloon.h"

namespace velunar {

/// A balloon that points at a node: above it if there is room, else below, and always inside the screen.
/// A touch outside closes it and goes on to whatever lies there.
class AttachedToNodeBaloon : public IBaloon {
public:
    static constexpr int kBodyGlobalZ = 3;

    static AttachedToNodeBaloon* create(engine::Node* anchorNode) {
        return engine::makeAndInit<AttachedToNodeBaloon>(anchorNode);
    }

    /// Notes where the node is now; the balloon neither holds it nor follows it.
    virtual bool init(engine::Node* anchorNode);

    /// `content` appears once the body has grown. Both pictures are set before.
    void open(const engine::Size& size, engine::Layout* content) override;
    void close() override;

    void setBackground(const std::string& picture) override { _background_picture = picture; }
    void setBackground(engine::Layout*) override {}

    /// The picture points up.
    virtual void setTriangleSprite(const std::string& picture) { _triangle_picture = picture; }

    /// Moves the body and the triangle to where they belong for a body of `size`, without resizing it.
    void updateBaloonPositionWithNewSize(const engine::Size& size);

    /// Where a body of `size` and the triangle belong. It also turns the triangle towards the node.
    /// Without a triangle nothing is written.
    void correctBaloonPosition(const engine::Size& size, engine::Vec2& position, engine::Vec2& anchorPoint,
                               engine::Vec2& trianglePosition);

    /// The same for another rectangle to point at. `flag` is left as it is.
    void correctBaloonPosition(const engine::Rect& anchorRect, const engine::Size& size,
                               engine::Vec2& position, engine::Vec2& anchorPoint,
                               engine::Vec2& trianglePosition, bool& flag);

    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    /// Adds the body, at scale 0, for a subclass that opens in a way of its own.
    void addBody(engine::Size size);

    /// In world space.
    engine::Rect _anchor_rect;
    std::string _background_picture;
    std::string _triangle_picture;

    /// Null until the balloon opens.
    engine::RefPtr<engine::NineSlice> _background;
    engine::RefPtr<engine::Sprite> _triangle;

    /// Set by `open`. While it is false the balloon takes touches like any other widget.
    bool _closes_on_outside_touch = false;
};

}  // namespace velunar
