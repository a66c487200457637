/*
 * Makes the pieces from which popup panels are put together: stretched pictures for the top and
 * the bottom, a drawn triangle and a check box. Each function returns a new node, already sized,
 * which the caller has to add and position.
 */
#include "ui/panel_parts.h"

#include "engine/scene/draw_node.h"
#include "engine/scene/nine_slice.h"
#include "ui/layout_unit.h"

namespace velunar {
using namespace engine;
namespace {

// In layout units.
constexpr double kPointerWidth = 19.99992 * 1.2;
// With the factor the pointer is about 24 wide and 20 high, before units() converts it.
constexpr double kPointerHeight = 16.6666 * 1.2;

Node* createStretched(const std::string& picture, Size size, Color3B color) {
    NineSlice* const loaded = NineSlice::create(picture);
    // If the picture cannot be loaded, an empty nine-slice takes its place, so callers can size,
    // colour and add the result without a null check.
    NineSlice* const part = loaded ? loaded : NineSlice::create();
    part->setContentSize(size);
    part->setColor(color);
    return part;
}

}  // namespace

Node* createPanelTop(Size size, Color3B color) {
    return createStretched("ZudedeVuvorodVelunar/whiteRoundedSquareTop.png", size, color);
}

Node* createPanelBottom(Size size, Color3B color) {
    return createStretched("ZudedeVuvorodVelunar/whiteRoundedSquareBottom.png", size, color);
}

Node* createPanelPointer(Pointing direction, Color3B color) {
    const Size size{units(kPointerWidth), units(kPointerHeight)};
    DrawNode* const pointer = DrawNode::create();
    pointer->setContentSize(size);
    // The right side is upright in both cases. Up puts the flat side at the bottom and the tip at
    // the top right; Down puts the flat side at the top and the tip at the bottom right.
    pointer->fillTriangle(size.at(direction == Pointing::Up ? anchor::kBottomLeft : anchor::kTopLeft),
                          size.at(anchor::kTopRight), size.at(anchor::kBottomRight), color);
    return pointer;
}

CheckBox* createCheckBox(double height, bool isSelected, CheckBox::Listener listener) {
    CheckBox* const box = CheckBox::create("ZudedeVuvorodVelunar/filters_checkbox_off.png",
                                           "ZudedeVuvorodVelunar/filters_checkbox_on.png");
    box->setSelected(isSelected);
    box->setPressZoom(0);
    box->scaleToHeight(height);
    box->addEventListener(std::move(listener));
    return box;
}

}  // namespace velunar
