/*
 * Keeps a text as broken lines and draws each line as a picture of its own. Whatever affects the
 * layout, such as text, font, size or dimensions, runs `layOut` at once, which rebuilds the lines
 * and sets the content size. Alignment and shadow are applied only while drawing, so changing them
 * needs no new layout. Line textures are made during drawing and kept until the next layout
 * discards them.
 */
#include "engine/scene/label.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/renderer.h"
#include "engine/graphics/text_layout.h"

namespace engine {
namespace {

/// The share of the spare room that lies before the text: 0, a half or 1.
template <typename Alignment>
float shareBefore(Alignment alignment) {
    // Relies on the order of the enumerators in both alignment types: 0, 1 and 2 become 0, 0.5 and
    // 1.
    return static_cast<float>(alignment) / 2;
}

/// Unscaled text is sharp only when its pixels fall on the target's.
Vec2 snapped(Vec2 point, const Transform& transform) {
    if (transform.xAxis != Vec2{1, 0} || transform.yAxis != Vec2{0, 1}) {
        return point;
    }
    const Vec2 onTarget = transform.apply(point);
    // The origin is taken off again because drawing applies the transform once more. With an
    // origin of 10.4, a point at 3.3 lands on 13.7, which rounds to 14, so 3.6 is returned.
    return Vec2{std::round(onTarget.x), std::round(onTarget.y)} - transform.origin;
}

}  // namespace

Label* Label::create(std::string text, std::string fontFile, double fontSize, Color3B color) {
    auto* label = make<Label>(std::move(text), std::move(fontFile), fontSize);
    label->setColor(color);
    return label;
}

Label::Label(std::string text, std::string fontFile, double fontSize)
    : text_(std::move(text)), fontFile_(std::move(fontFile)), fontSize_(static_cast<float>(fontSize)) {
    setAnchor(anchor::kCenter);
    layOut();
}

void Label::setText(const std::string& text) {
    if (change(text_, text)) {
        layOut();
    }
}

void Label::setFontFile(const std::string& fontFile) {
    if (change(fontFile_, fontFile)) {
        layOut();
    }
}

void Label::setFontSize(double fontSize) {
    // Compares after the cast, so a double that rounds to the stored float causes no new layout.
    if (change(fontSize_, static_cast<float>(fontSize))) {
        layOut();
    }
}

void Label::setDimensions(Size dimensions) {
    if (change(dimensions_, dimensions)) {
        layOut();
    }
}

void Label::setShadow(Color4B color, Vec2 offset) {
    change(shadowColor_, color);
    change(shadowOffset_, offset);
}

void Label::layOut() {
    font_ = Font::get(fontFile_, fontSize_);
    if (!font_) {
        font_ = Font::get(Font::kDefaultFile, fontSize_);
    }
    // Dropping the lines drops their textures too, which were rendered from the old text or font.
    lines_.clear();
    Size needed;
    if (font_ && !text_.empty()) {
        const std::string drawable = drawableText(text_);
        const auto lineHeight = static_cast<float>(font_->lineHeight());
        for (const TextLine& line : breakIntoLines(drawable, *font_, dimensions_.width)) {
            // With a height of 50 and lines of 20, the third would need 60 and is left out. The
            // check for an empty list lets the first line in even when it is too tall.
            if (dimensions_.height > 0 && !lines_.empty() &&
                needed.height + lineHeight > dimensions_.height) {
                break;
            }
            lines_.push_back(
                {.text = drawable.substr(line.begin, line.end - line.begin), .width = line.width});
            needed = {std::max(needed.width, static_cast<float>(line.width)), needed.height + lineHeight};
        }
    }
    // Calls the base version by name, so no override in a derived class runs from here.
    Node::setContentSize({dimensions_.width > 0 ? dimensions_.width : needed.width,
                          dimensions_.height > 0 ? dimensions_.height : needed.height});
}

void Label::draw(Renderer& renderer, const Transform& transform) const {
    // The shadow goes first so that the text covers it, and it fades with the label's opacity.
    drawLines(renderer, transform, shadowOffset_, shadowColor_.faded(opacity()));
    drawLines(renderer, transform, {}, tint());
}

void Label::drawLines(Renderer& renderer, const Transform& transform, Vec2 offset, Color4B color) const {
    // Lines exist only if a font was found, so past this check `font_` is not null.
    if (lines_.empty() || color.a == 0) {
        return;
    }
    const int lineHeight = font_->lineHeight();
    const float spareHeight = height() - static_cast<float>(std::ssize(lines_) * lineHeight);
    // Starts at the top edge of the text block and steps down. With a height of 100 and two
    // centred lines of 20, the spare height is 60, the start is 70, and the lines sit at 50 and
    // 30.
    float bottom = height() - spareHeight * shareBefore(verticalAlignment_);
    for (const Line& line : lines_) {
        bottom -= static_cast<float>(lineHeight);
        const Vec2 corner =
            offset + Vec2{(width() - static_cast<float>(line.width)) * shareBefore(alignment_), bottom};
        if (!renderer.isVisible(transform, {corner, {line.width, lineHeight}})) {
            continue;
        }
        // Lines out of view were skipped above and cost no texture. If rendering gives none, the
        // line is left out now and tried again at the next draw.
        if (!line.texture) {
            line.texture = font_->render(line.text);
        }
        if (line.texture) {
            const Size size = line.texture->size();
            renderer.drawPicture(transform, {snapped(corner, transform), size}, {{}, size}, color,
                                 {.texture = line.texture});
        }
    }
}

}  // namespace engine
