#pragma once

#include <functional>
#include <optional>

#include "engine/scene/sprite.h"
#include "engine/widgets/scroll_view.h"

namespace velunar {

/// A vertical scroll view whose content shows, blurred, in a panel above its top edge.
///
/// The blur is rendered only when asked for; scrolling moves the panel's window onto it.
class ScrollViewBlur : public engine::ScrollView {
public:
    /// Makes a copy of the content, or of its upper part, which is drawn once and dropped.
    using ContentFactory = std::function<engine::Layout*()>;

    /// The panel belongs to the screen, and may be null.
    static ScrollViewBlur* create(ContentFactory content, engine::Sprite* panel, float panelHeight,
                                  engine::Color4B background);

    bool init(ContentFactory content, engine::Sprite* panel, float panelHeight, engine::Color4B background);

    void addEventListener(Listener listener) override;

    /// Call it whenever the content has changed.
    void updateBlurTexture();

    /// Leaves the panel as it is if there is less than a texel to draw.
    void createBlurTexture();
    void setBlurTexCoords();

private:
    static constexpr float blur_scale = 20;

    ContentFactory _innerLayout_func = [] { return engine::Layout::create(); };
    engine::WeakPtr<engine::Sprite> panel_sprite;
    float panel_height = 0;
    engine::Color4B background_color = engine::kBlack;
    /// Of the copy that was last blurred.
    std::optional<float> copyHeight_;
};

}  // namespace velunar
