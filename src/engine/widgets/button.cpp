/*
 * Shows a picture and a title as child nodes behind the caller's own. Setters and state changes
 * store what they are given and end in `refresh`, which works out size, texture, position and
 * scale from the stored fields alone, so it may run any number of times and in any order of calls.
 */
#include "engine/widgets/button.h"

#include "engine/graphics/texture_cache.h"

namespace engine {
namespace {

// Behind whatever the caller adds.
constexpr int kFaceZ = -2;
constexpr int kTitleZ = -1;

Texture* loadIfNamed(const std::string& path) {
    return path.empty() ? nullptr : TextureCache::get().load(path);
}

}  // namespace

Button* Button::create(const Pictures& pictures) {
    auto* button = make<Button>();
    button->setPictures(pictures);
    return button;
}

Button* Button::createArea(Size size) {
    Button* button = create();
    // A picture that is given later then fills the area instead of keeping its own size.
    button->setNineSliceEnabled(true);
    button->setContentSize(size);
    return button;
}

Button::Button() : face_(NineSlice::create()) {
    setAnchor(anchor::kCenter);
    setTouchEnabled(true);
    addChild(face_.get(), kFaceZ);
}

void Button::setPictures(const Pictures& pictures) {
    normal_ = loadIfNamed(pictures.normal);
    pressed_ = loadIfNamed(pictures.pressed);
    disabled_ = loadIfNamed(pictures.disabled);
    refresh();
}

void Button::setNineSliceEnabled(bool enabled) {
    isNineSlice_ = enabled;
    refresh();
}

void Button::setBright(bool bright) {
    isBright_ = bright;
    refresh();
}

Label* Button::setTitle(const std::string& text, const std::string& fontFile, double fontSize,
                        Color3B color) {
    // `title_` already points to the new label when it is added, so `onChildrenChanged` can
    // recognise it.
    removeChild(std::exchange(title_, Label::create(text, fontFile, fontSize, color)));
    return addChild(title_.get(), kTitleZ);
}

void Button::setContentSize(Size size) {
    givenSize_ = size;
    refresh();
}

void Button::setColor(Color3B color) {
    Widget::setColor(color);
    face_->setColor(color);
}

void Button::setOpacity(std::uint8_t opacity) {
    Widget::setOpacity(opacity);
    face_->setOpacity(opacity);
}

void Button::onChildrenChanged(Node& child) {
    // The caller's own children have no part in the layout; the title may decide the button's
    // size.
    if (&child == title_) {
        refresh();
    }
}

Texture* Button::shownTexture() const {
    // Either being disabled or not being bright is enough for this picture, and it goes before the
    // pressed one. Without it, such a button looks like any other.
    if (disabled_ && !(isEnabled() && isBright_)) {
        return disabled_;
    }
    return pressed_ && isPressed() ? pressed_ : normal_;
}

void Button::refresh() {
    const Size titleSize = title_ ? title_->contentSize() : Size();
    // The base method is called because the button's own would record this size as given and call
    // `refresh` again without end. It comes first, as the lines below use the new size.
    Widget::setContentSize(givenSize_.value_or(normal_ ? normal_->size() : titleSize));

    Texture* texture = shownTexture();
    face_->setTexture(texture);
    face_->setContentSize(texture && !isNineSlice_ ? texture->size() : contentSize());
    for (Node* part : std::initializer_list<Node*>{face_, title_}) {
        if (part) {
            part->setPosition(contentSize().center());
            // With the default zoom both parts grow to 1.08 while pressed, and the button's own
            // size stays the same.
            part->setScale(isPressed() && !pressed_ ? 1 + pressZoom_ : 1);
        }
    }
}

}  // namespace engine
