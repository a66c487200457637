/*
 * Builds labels, icons and tap areas for the caller to add to a parent, filling in the fonts and
 * anchors that screens share.
 */
#include "ui/elements.h"

namespace velunar {
using namespace engine;

Label* regularLabel(std::string text, double fontSize, Color3B color) {
    return Label::create(std::move(text), kRegularFont, fontSize, color);
}

Label* boldLabel(std::string text, double fontSize, Color3B color) {
    return Label::create(std::move(text), kBoldFont, fontSize, color);
}

Label* wrapped(Label* label, double width, TextAlignment alignment) {
    label->setDimensions({width, 0});
    label->setAlignment(alignment);
    return label;
}

Sprite* createIcon(const std::string& path, Color3B tint) {
    Sprite* icon = Sprite::create();
    // Setting the picture on an existing sprite means that a failed load still leaves a node to
    // tint and return.
    icon->setTexture(path);
    icon->setColor(tint);
    return icon;
}

Sprite* iconOfWidth(const std::string& path, double width, Color3B tint) {
    Sprite* icon = createIcon(path, tint);
    icon->scaleToWidth(width);
    return icon;
}

Sprite* iconOfHeight(const std::string& path, double height, Color3B tint) {
    Sprite* icon = createIcon(path, tint);
    icon->scaleToHeight(height);
    return icon;
}

Button* createTapArea(Size size, std::function<void()> onTap) {
    Button* area = Button::createArea(size);
    area->setAnchor(anchor::kBottomLeft);
    area->onTap(std::move(onTap));
    return area;
}

void onFirstTap(Widget& button, std::function<void()> action) {
    button.onTap([&button, action = std::move(action)] {
        // Comes before the action, which may remove the button; nothing here touches the reference
        // afterwards. It also keeps a further tap from starting the action again.
        button.setEnabled(false);
        action();
    });
}

}  // namespace velunar
