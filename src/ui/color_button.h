#pragma once

#include <string>

#include "engine/widgets/layout.h"

namespace engine {
class DrawNode;
class Label;
class Sprite;
}  // namespace engine

namespace velunar {

/// A button that is drawn and needs no picture. With a shadow it stands on a darker underlay, onto which it
/// sinks, together with whatever the caller has added, while it is pressed. Anchored at its lower-left
/// corner.
class ColorButton : public engine::Layout {
public:
    static constexpr engine::Vec2 kDownwards{0, -1};

    struct Option {
        engine::Color4B firstColor = engine::kWhite;
        engine::Color4B secondColor = engine::kWhite;
        std::string text{};
        int fontSize = 14;
        engine::Color4B textColor = engine::kBlack;
        std::string font{};
        /// Cut to whole points.
        float cornerRadius = 0;
        bool shadow = false;
        bool textCentered = false;
        /// From the first colour to the second.
        engine::Vec2 gradientDirection = kDownwards;
        /// Covers the button while it is pressed, if `overlay` is set.
        engine::Color4B overlayColor = engine::kWhite;
        bool overlay = false;
        /// A transparent one stands for the first colour, darkened.
        engine::Color4B shadowColor = engine::kTransparent;
        /// No button reads these three.
        engine::Color4B spareColor = engine::kWhite;
        bool spareFlag = false;
        engine::Color4B secondSpareColor = engine::kWhite;
        /// How much of a rounded underlay shows, in points. 0 stands for a twentieth of the height.
        float shadowOffset = 0;
    };

    /// The usual look: one colour with a shadow, and centred white text in the regular font, whose size is
    /// cut to whole points.
    static Option plainOption(engine::Color4B color, std::string text, double fontSize, double cornerRadius);

    /// The size is cut to whole points.
    static ColorButton* createWithOption(engine::Size size, const Option& option) {
        auto* button = engine::make<ColorButton>();
        return button->initWithOption(size, option) ? button : nullptr;
    }
    static ColorButton* createWithGradientAndText(engine::Size size, engine::Color4B firstColor,
                                                  engine::Color4B secondColor, const std::string& text,
                                                  int fontSize, engine::Color4B textColor,
                                                  const std::string& font, float cornerRadius, bool shadow,
                                                  bool textCentered, engine::Vec2 gradientDirection,
                                                  engine::Color4B shadowColor);

    /// A rounded rectangle with smooth corners, filled with a gradient. Empty for an empty size.
    static engine::Sprite* createRoundedSprite(engine::Size size, engine::Color4B firstColor,
                                               engine::Color4B secondColor, engine::Vec2 direction,
                                               float radius);

    /// The same shape with hard edges, for a stencil.
    static engine::DrawNode* createMask(engine::Size size, float radius);

    /// Fills a sector. The angles are in degrees, anticlockwise from the x axis.
    static void drawCircleSegment(engine::DrawNode* node, engine::Vec2 center, float radius, float startAngle,
                                  float endAngle, engine::Color4B color, int segments);

    bool initWithOption(engine::Size size, const Option& option);
    bool initWithColorAndText(engine::Size size, engine::Color4B color, const std::string& text, int fontSize,
                              engine::Color4B textColor, const std::string& font, float cornerRadius,
                              bool shadow, bool textCentered);
    bool initWithColor(engine::Size size, engine::Color4B color, float cornerRadius, bool shadow);
    bool initWithGradient(engine::Size size, engine::Color4B firstColor, engine::Color4B secondColor,
                          float cornerRadius, bool shadow);

    /// Replaces the outline.
    void addBorder(engine::Color4B color);

    /// A disabled button looks like any other.
    void setVisualEnabled(bool /*enabled*/) {}

    /// Moves what the caller has added, and none of the button's own parts.
    void moveChildrenByY(float dy);

    /// Null without text.
    engine::Label* label() const { return label_; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    engine::Node* addFace(engine::Size size, engine::Color4B firstColor, engine::Color4B secondColor,
                          engine::Vec2 direction);
    float fillHeight(const Option& option) const;
    void addLabel(const Option& option);
    void setSunk(bool isSunk);

    int cornerRadius_ = 0;
    engine::Label* label_ = nullptr;
    engine::Node* underlay_ = nullptr;
    engine::Node* fill_ = nullptr;
    engine::Node* overlay_ = nullptr;
    engine::Node* border_ = nullptr;
    bool isSunk_ = false;
};

}  // namespace velunar
