/*
 * Builds a button from stacked faces and a label, and moves them on touch. The creators and
 * initialisers pack their arguments into an Option and end in initWithOption, which adds the
 * underlay, the fill, the overlay and the label from back to front. The touch handlers go through
 * setSunk, which lowers the fill by the strip of underlay that shows beneath it, takes the
 * caller's children along and uncovers the overlay.
 */
#include "ui/color_button.h"

#include <cmath>

#include "engine/scene/layer.h"
#include "ui/elements.h"

namespace velunar {
using namespace engine;
namespace {

constexpr double kRaisedFillHeight = 0.95;  // of the button's
constexpr double kShadowBrightness = 0.8;
constexpr Vec2 kLeftAlignedText{0.05, 0.5};  // of the fill's size

// An alpha of zero marks the shadow colour as unset. The fallback cuts each darkened channel to a
// whole number, so 255 becomes 204 and 99 becomes 79, and it keeps the alpha of the fill.
Color4B underlayColor(const ColorButton::Option& option) {
    if (option.shadowColor.a != 0) {
        return option.shadowColor;
    }
    const auto darken = [](int channel) { return static_cast<std::uint8_t>(channel * kShadowBrightness); };
    const Color4B fill = option.firstColor;
    return {darken(fill.r), darken(fill.g), darken(fill.b), fill.a};
}

}  // namespace

ColorButton::Option ColorButton::plainOption(Color4B color, std::string text, double fontSize,
                                             double cornerRadius) {
    return {.firstColor = color,
            .secondColor = color,
            .text = std::move(text),
            .fontSize = truncateToInt(fontSize),
            .textColor = kWhite,
            .font = kRegularFont,
            .cornerRadius = static_cast<float>(cornerRadius),
            .shadow = true,
            .textCentered = true};
}

ColorButton* ColorButton::createWithGradientAndText(Size size, Color4B firstColor, Color4B secondColor,
                                                    const std::string& text, int fontSize, Color4B textColor,
                                                    const std::string& font, float cornerRadius, bool shadow,
                                                    bool textCentered, Vec2 gradientDirection,
                                                    Color4B shadowColor) {
    return createWithOption(size, {.firstColor = firstColor,
                                   .secondColor = secondColor,
                                   .text = text,
                                   .fontSize = fontSize,
                                   .textColor = textColor,
                                   .font = font,
                                   .cornerRadius = cornerRadius,
                                   .shadow = shadow,
                                   .textCentered = textCentered,
                                   .gradientDirection = gradientDirection,
                                   .shadowColor = shadowColor,
                                   .spareColor = kTransparent});
}

bool ColorButton::initWithColorAndText(Size size, Color4B color, const std::string& text, int fontSize,
                                       Color4B textColor, const std::string& font, float cornerRadius,
                                       bool shadow, bool textCentered) {
    // Only the colours, the text and the sizes of the plain look survive; the four assignments
    // below replace its white text, regular font, shadow and centring with the arguments.
    Option option = plainOption(color, text, fontSize, cornerRadius);
    option.textColor = textColor;
    option.font = font;
    option.shadow = shadow;
    option.textCentered = textCentered;
    return initWithOption(size, option);
}

bool ColorButton::initWithColor(Size size, Color4B color, float cornerRadius, bool shadow) {
    // Two equal ends make the gradient a flat colour.
    return initWithGradient(size, color, color, cornerRadius, shadow);
}

bool ColorButton::initWithGradient(Size size, Color4B firstColor, Color4B secondColor, float cornerRadius,
                                   bool shadow) {
    return initWithOption(size, {.firstColor = firstColor,
                                 .secondColor = secondColor,
                                 .cornerRadius = cornerRadius,
                                 .shadow = shadow});
}

bool ColorButton::initWithOption(Size size, const Option& option) {
    // The size has to be set before any face is added, because the faces are measured from the
    // button.
    setContentSize({std::trunc(size.width), std::trunc(size.height)});
    setTouchEnabled(true);
    // Needed before the first addFace, which chooses between a plain layer and a rounded sprite by
    // it. A radius of 0.9 is cut to 0 and gives square corners.
    cornerRadius_ = truncateToInt(option.cornerRadius);

    if (option.shadow) {
        const Color4B color = underlayColor(option);
        underlay_ = addFace(contentSize(), color, color, option.gradientDirection);
    }
    fill_ = addFace({width(), fillHeight(option)}, option.firstColor, option.secondColor,
                    option.gradientDirection);
    // Aligns the fill with the top edge, so that the underlay shows as a strip along the bottom.
    // Without a shadow both heights are equal and the fill stays at 0.
    fill_->setY(height() - fill_->height());
    if (option.overlay) {
        overlay_ = addFace(contentSize(), option.overlayColor, option.overlayColor, option.gradientDirection);
        overlay_->setVisible(false);
    }
    if (!option.text.empty()) {
        addLabel(option);
    }
    return true;
}

Node* ColorButton::addFace(Size size, Color4B firstColor, Color4B secondColor, Vec2 direction) {
    if (cornerRadius_ == 0) {
        return addChild(GradientLayer::create(firstColor, secondColor, direction, size));
    }
    Sprite* face = createRoundedSprite(size, firstColor, secondColor, direction, cornerRadius_);
    return addAt(*this, face, anchor::kBottomLeft, {});
}

// A rounded button 50 points high with an offset of 4 gets a fill of 46. Square corners ignore the
// offset: 50 * 0.95 = 47.5 is cut to 47, which leaves 3 points of underlay.
float ColorButton::fillHeight(const Option& option) const {
    if (!option.shadow) {
        return height();
    }
    if (cornerRadius_ != 0 && option.shadowOffset > 0) {
        return height() - option.shadowOffset;
    }
    return static_cast<float>(std::trunc(height() * kRaisedFillHeight));
}

void ColorButton::addLabel(const Option& option) {
    label_ = Label::create(option.text, option.font, option.fontSize, option.textColor.rgb());
    // The label is created from the red, green and blue alone, so the alpha of the text colour has
    // to be applied separately.
    label_->setOpacity(option.textColor.a);
    if (option.textCentered) {
        addCentered(*fill_, label_);
    } else {
        addAt(*fill_, label_, anchor::kLeft, fill_->contentSize().at(kLeftAlignedText));
    }
}

// Visits direct children only. The label hangs on the fill and follows it without being moved
// here.
void ColorButton::moveChildrenByY(float dy) {
    for (Node* child : children()) {
        if (child != underlay_ && child != fill_ && child != overlay_ && child != border_) {
            child->setY(child->y() + dy);
        }
    }
}

bool ColorButton::onTouchBegan(const Touch& touch) {
    // A touch that the base class refuses leaves the button raised.
    if (!Layout::onTouchBegan(touch)) {
        return false;
    }
    setSunk(true);
    return true;
}

void ColorButton::onTouchEnded(const Touch& touch) {
    // Raises the button before the base class deals with the end of the touch, so whatever that
    // sets off finds the parts back at rest.
    setSunk(false);
    Layout::onTouchEnded(touch);
}

void ColorButton::onTouchCancelled(const Touch& touch) {
    Layout::onTouchCancelled(touch);
    setSunk(false);
}

void ColorButton::setSunk(bool isSunk) {
    // Lets only a change through. The fill gets an absolute position, but the children move by a
    // difference, so a repeated call with the same state would shift them once more.
    if (std::exchange(isSunk_, isSunk) == isSunk) {
        return;
    }
    if (underlay_) {
        // With a height of 50 and a fill of 47 the depth is 3: a press puts the fill at 0 and the
        // children 3 lower, and the release puts the fill at 3 and the children 3 higher.
        const float depth = height() - fill_->height();
        fill_->setY(isSunk ? 0 : depth);
        moveChildrenByY(isSunk ? -depth : depth);
    }
    if (overlay_) {
        overlay_->setVisible(isSunk);
    }
}

}  // namespace velunar
