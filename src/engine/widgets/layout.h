#pragma once

#include <optional>

#include "engine/widgets/widget.h"

namespace engine {

/// A widget that holds others. It takes no touches until told to.
class Layout : public Widget {
public:
    /// How the children are placed. A stack goes by their content sizes, in the order of the children.
    enum class Flow { Free, TopDown, LeftToRight };

    /// Where a stack puts its children across its direction: at the left or top, or in the middle.
    enum class Gravity { Start, Center };

    static Layout* create(Size size = {});

    /// None by default. It is drawn with the layout's opacity.
    void setBackgroundColor(std::optional<Color3B> color) { change(background_, color); }
    std::optional<Color3B> backgroundColor() const { return background_; }

    void setFlow(Flow flow, Gravity gravity = Gravity::Start);

    void setContentSize(Size size) override;

protected:
    void draw(Renderer& renderer, const Transform& transform) const override;
    void onChildrenChanged(Node& child) override;

private:
    void stackFrom(std::size_t first);

    std::optional<Color3B> background_;
    Flow flow_ = Flow::Free;
    Gravity gravity_ = Gravity::Start;
};

}  // namespace engine
