#pragma once

#include <functional>
#include <string>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"
#include "ui/layout_unit.h"
#include "ui/theme.h"

// The small pieces that screens are put together from. Measures are in points:
//
//     addAt(*row, regularLabel(word, units(text_size::kBody), palette::kText), anchor::kLeft, {margin, y});
//     addCentered(*button, iconOfHeight("sound.png", button->height() / 2, palette::kIcon));
namespace velunar {

engine::Label* regularLabel(std::string text, double fontSize, engine::Color3B color = engine::kWhite);
engine::Label* boldLabel(std::string text, double fontSize, engine::Color3B color = engine::kWhite);

/// Wraps the text of `label` at `width`, and returns the label.
engine::Label* wrapped(engine::Label* label, double width,
                       engine::TextAlignment alignment = engine::TextAlignment::Left);

/// These are never null: a picture that cannot be loaded gives an empty sprite.
engine::Sprite* createIcon(const std::string& path, engine::Color3B tint = engine::kWhite);
engine::Sprite* iconOfWidth(const std::string& path, double width, engine::Color3B tint = engine::kWhite);
engine::Sprite* iconOfHeight(const std::string& path, double height, engine::Color3B tint = engine::kWhite);

/// A transparent button, anchored at its lower-left corner, for the caller to fill.
engine::Button* createTapArea(engine::Size size, std::function<void()> onTap);

/// For a button that works once: the first tap disables it and then runs `action`.
void onFirstTap(engine::Widget& button, std::function<void()> action);

/// Adds `child` with its `anchor` at `position`, and returns it.
template <typename T>
T* addAt(engine::Node& parent, T* child, engine::Vec2 anchor, engine::Vec2 position, int z = 0) {
    child->place(anchor, position);
    return parent.addChild(child, z);
}

/// Not for layers, which ignore their anchor.
template <typename T>
T* addCentered(engine::Node& parent, T* child, int z = 0) {
    return addAt(parent, child, engine::anchor::kCenter, parent.contentSize().center(), z);
}

}  // namespace velunar
