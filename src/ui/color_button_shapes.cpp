/*
 * Makes the shapes of a ColorButton: the rounded gradient sprite used for its faces, the mask that
 * cuts this out, a filled sector and the outline. The sprite starts as an enlarged gradient
 * clipped by the mask and is then halved in passes, which softens the hard edge. The outline takes
 * its measures from the button, so addBorder belongs after the initialisation.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/draw_node.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stencil_clip.h"
#include "ui/color_button.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;
namespace {

constexpr int kMaskCircleSegments = 24;
constexpr int kBorderCornerSegments = 10;

/// How far the control points of a Bézier quarter circle lie from its ends, in radii.
constexpr double kQuarterCircleHandle = 4 * 0.4142135679721832 / 3;

/// A stencil has hard edges, so a shape is drawn this many times too large, where that keeps it below
/// `kLargestSide`, and halved back to size.
constexpr int kOversampling = 4;
constexpr int kLargestSide = 4096;

// A longer side of 1500 points would become 6000 at factor 4, so the factor drops to 2, which
// gives 3000. Sides above 2048 points end at 1 and are not enlarged.
int oversamplingFor(Size size) {
    int factor = kOversampling;
    while (factor > 1 && std::max(size.width, size.height) * factor > kLargestSide) {
        factor /= 2;
    }
    return factor;
}

}  // namespace

Sprite* ColorButton::createRoundedSprite(Size size, Color4B firstColor, Color4B secondColor, Vec2 direction,
                                         float radius) {
    const Size wholeSize{std::trunc(size.width), std::trunc(size.height)};
    Node* shape = StencilClip::create(createMask(wholeSize, radius));
    shape->setContentSize(wholeSize);
    shape->addChild(GradientLayer::create(firstColor, secondColor, direction, wholeSize));

    const int oversampling = oversamplingFor(wholeSize);
    shape->setScale(oversampling);
    Sprite* picture = NodeUtils::antialiasNode(shape);
    // Factor 4 takes two passes, 2 takes one and 1 none, so the picture always ends at the size
    // asked for.
    for (int factor = oversampling; factor > 1; factor /= 2) {
        picture->setScale(0.5);
        picture = NodeUtils::antialiasNode(picture);
    }
    picture->setAnchor(anchor::kCenter);
    return picture;
}

DrawNode* ColorButton::createMask(Size size, float radius) {
    const float right = size.width - radius;
    const float top = size.height - radius;
    DrawNode* mask = DrawNode::create();
    mask->setContentSize(size);
    // Two crossing bars cover everything but the corner squares, which the circles round off. For
    // 100 by 40 with a radius of 10, the bars span x from 10 to 90 and y from 10 to 30, and the
    // circles are centred where those limits meet.
    mask->fillRect({radius, 0}, {right, size.height}, kBlack);
    mask->fillRect({0, radius}, {size.width, top}, kBlack);
    for (const Vec2 center :
         {Vec2{radius, radius}, Vec2{radius, top}, Vec2{right, top}, Vec2{right, radius}}) {
        mask->fillCircle(center, radius, kMaskCircleSegments, kBlack);
    }
    return mask;
}

void ColorButton::drawCircleSegment(DrawNode* node, Vec2 center, float radius, float startAngle,
                                    float endAngle, Color4B color, int segments) {
    // Takes the index as a double, so that the division keeps its fraction. Each angle comes from
    // the index and not from a running sum, so neighbouring triangles share their points exactly
    // and the last one ends at `endAngle`.
    const auto pointOnArc = [=](double index) {
        const double angle = std::lerp(startAngle, endAngle, index / segments) * std::numbers::pi / 180;
        return center + Vec2{std::cos(angle), std::sin(angle)} * radius;
    };
    for (int i = 0; i < segments; ++i) {
        node->fillTriangle(center, pointOnArc(i), pointOnArc(i + 1), color);
    }
}

void ColorButton::addBorder(Color4B color) {
    const double w = width();
    const double h = height();
    const double r = cornerRadius_;
    const double k = r * kQuarterCircleHandle;
    // Clockwise from the top left.
    const std::array<std::array<Vec2, 4>, 4> corners{{
        {{{0, h - r}, {0, h - r + k}, {r - k, h}, {r, h}}},
        {{{w - r, h}, {w - r + k, h}, {w, h - r + k}, {w, h - r}}},
        {{{w, r}, {w, r - k}, {w - r + k, 0}, {w - r, 0}}},
        {{{r, 0}, {r - k, 0}, {0, r - k}, {0, r}}},
    }};

    DrawNode* outline = DrawNode::create();
    outline->setContentSize(contentSize());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        outline->drawCurve(corners[i], kBorderCornerSegments, color);
        // The straight side runs from the end of this corner to the start of the next; the
        // remainder leads the last corner back to the first and closes the outline.
        outline->drawLine(corners[i].back(), corners[(i + 1) % corners.size()].front(), color);
    }
    // `border_` has to point to the current outline, because moveChildrenByY tells the button's
    // own parts from the caller's by these pointers.
    removeChild(std::exchange(border_, addChild(outline)));
}

}  // namespace velunar
