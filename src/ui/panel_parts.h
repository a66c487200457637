#pragma once

#include "engine/widgets/check_box.h"

// What the rounded panels of the popups are made of. Measures are in points.
namespace velunar {

/// A rectangle whose two upper corners are round, and its counterpart. Never null.
engine::Node* createPanelTop(engine::Size size, engine::Color3B color);
engine::Node* createPanelBottom(engine::Size size, engine::Color3B color);

enum class Pointing { Up, Down };

/// The triangle that continues a panel's right edge towards what has opened it.
engine::Node* createPanelPointer(Pointing direction, engine::Color3B color);

/// It keeps its size while it is pressed.
engine::CheckBox* createCheckBox(double height, bool isSelected, engine::CheckBox::Listener listener);

}  // namespace velunar
