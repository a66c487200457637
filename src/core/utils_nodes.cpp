/*
 * Builds scroll views and disc slices, and applies one change to a whole subtree. The recursive
 * functions differ only in the visitor they pass to a shared walk. They dereference `node` at
 * once, so it must not be null.
 */
#include <cmath>
#include <numbers>

#include "core/utils.h"
#include "engine/scene/draw_node.h"
#include "engine/widgets/scroll_view.h"

namespace velunar {
using namespace engine;
namespace {

// If A has the children B and C, and B has the child D, the order is D, B, C, A. The recursion
// goes as deep as the tree.
void visitChildrenFirst(Node& node, const std::function<void(Node&)>& visit) {
    for (const RefPtr<Node>& child : node.children()) {
        visitChildrenFirst(*child, visit);
    }
    visit(node);
}

}  // namespace

ScrollView* Utils::createScrollView(Axis direction, Size size) {
    ScrollView* const view = ScrollView::create(direction, size);
    view->setBounceEnabled(true);
    return view;
}

DrawNode* Utils::createDrawNode(int segments, float radius, Color4B color) {
    std::vector<Vec2> outline{Vec2{}};
    // Both ends of the arc are included: 90 segments give 91 points after the centre, from the
    // positive x axis counter-clockwise to the positive y axis.
    for (int degrees = 0; degrees <= segments; ++degrees) {
        const double angle = degrees * std::numbers::pi / 180;
        outline.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    DrawNode* const slice = DrawNode::create();
    slice->fillPolygon(outline, color);
    return slice;
}

void Utils::pauseAllRecursive(Node* node) {
    visitChildrenFirst(*node, [](Node& each) { each.setTimePaused(true); });
}

void Utils::resumeAllRecursive(Node* node) {
    visitChildrenFirst(*node, [](Node& each) { each.setTimePaused(false); });
}

void Utils::runActionRecursive(Node* node, const Action& action) {
    // Capturing by reference is enough here, as the walk is over before this function returns.
    visitChildrenFirst(*node, [&](Node& each) { each.runAction(action); });
}

void Utils::setOpacityRecursive(Node* node, std::uint8_t opacity) {
    visitChildrenFirst(*node, [&](Node& each) { each.setOpacity(opacity); });
}

void Utils::stopAllActionsInParentAndChildrensRecursive(Node* node) {
    visitChildrenFirst(*node, &Node::stopAllActions);
}

void Utils::stopAllActionsInParentAndChildrensRecursiveByTag(Node* node, int tag) {
    visitChildrenFirst(*node, [&](Node& each) { each.stopActionsByTag(tag); });
}

}  // namespace velunar
