/*
 * Gives a panel the look of frosted glass over scrolling content. updateBlurTexture() renders a
 * copy of the content, blurred and reduced, into the panel's texture; after that each scroll event
 * only shifts the rectangle of the texture that the panel shows. The height of the copy is
 * remembered with the texture, because the shift is reckoned from it.
 */
#include "ui/scroll_view_blur.h"

#include "engine/base/log.h"
#include "engine/scene/stage.h"
#include "ui/blur.h"

namespace velunar {
using namespace engine;

namespace {

constexpr float kBlurRadius = 5;
constexpr float kBlurSamples = 5;

}  // namespace

ScrollViewBlur* ScrollViewBlur::create(ContentFactory content, Sprite* panel, float panelHeight,
                                       Color4B background) {
    return makeAndInit<ScrollViewBlur>(std::move(content), panel, panelHeight, background);
}

bool ScrollViewBlur::init(ContentFactory content, Sprite* panel, float panelHeight, Color4B background) {
    _innerLayout_func = std::move(content);
    panel_sprite = panel;
    panel_height = panelHeight;
    background_color = background;
    // Even without a listener this installs the handler that moves the panel's window, so the
    // panel follows the scrolling from the start.
    addEventListener(nullptr);
    return true;
}

void ScrollViewBlur::addEventListener(Listener listener) {
    ScrollView::addEventListener([this, listener = std::move(listener)](ScrollView* sender, Event event) {
        setBlurTexCoords();
        if (listener) {
            listener(sender, event);
        }
    });
}

void ScrollViewBlur::updateBlurTexture() {
    createBlurTexture();
    setBlurTexCoords();
}

void ScrollViewBlur::createBlurTexture() {
    const RefPtr<Layout> content = _innerLayout_func();
    Sprite* panel = panel_sprite.get();
    if (!content || !panel) {
        return;
    }
    logLine("create render texture");
    // Scrolled to its top, the content has nothing under the panel but the background.
    const Size area{visibleSize().width, content->height() + panel_height};
    const Blur blur{.scale = blur_scale,
                    .radius = kBlurRadius,
                    .sampleCount = kBlurSamples,
                    .background = background_color};
    // If nothing was rendered, the panel keeps its old texture and copyHeight_ still describes it.
    if (const RefPtr<Texture> texture = renderBlurred(*content, area, blur)) {
        panel->setTexture(texture);
        // setBlurTexCoords() divides its rectangle by the same factor, so enlarging the sprite by
        // it brings the window back to full size.
        panel->setScale(blur_scale);
        copyHeight_ = content->height();
        logLine("create blur texture completed");
    }
}

void ScrollViewBlur::setBlurTexCoords() {
    Sprite* panel = panel_sprite.get();
    if (!panel) {
        logLine("panel_sprite == nullptr!");
        return;
    }
    // The copy and the content share their top edge; the window counts from the bottom of the copy.
    const float belowCopy = copyHeight_ ? innerSize().height - *copyHeight_ : 0;
    // In a view 500 high with those heights, content scrolled to its top has y = -500, which gives
    // 500 + 500 - 400 = 600, the upper edge of the copy. Scrolled on by 100, y is -400 and the
    // window starts at 500. Dividing by 20 turns these into 30 and 25 texels.
    const Vec2 aboveView{0, height() - innerContainer().y() - belowCopy};
    panel->setTextureRect({aboveView / blur_scale, Size{visibleSize().width, panel_height} / blur_scale});
}

}  // namespace velunar
