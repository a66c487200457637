/*
 * The parts of the geometry types that need the maths library, and the narrowing of numbers to
 * `int`.
 */
#include "engine/base/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

float Vec2::length() const {
    return std::hypot(x, y);
}

float Size::diagonal() const {
    return std::hypot(width, height);
}

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
    // For spans of 0 to 4 and 6 to 9, `low` is 6 and `high` is 4; the negative width becomes 0.
    return {low, {std::max(0.0F, high.x - low.x), std::max(0.0F, high.y - low.y)}};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // The extents of both edges add up. A quarter turn of a 4 by 2 rectangle has `across` (0, 4)
    // and `up` (-2, 0), so the size is 2 by 4 and the lowest corner lies at (-2, 0) from the
    // mapped origin.
    const Size size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    const Vec2 toLowestCorner{std::min(across.x, 0.0F) + std::min(up.x, 0.0F),
                              std::min(across.y, 0.0F) + std::min(up.y, 0.0F)};
    return {apply(rect.origin) + toLowestCorner, size};
}

std::optional<Transform> Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // Besides zero, this turns away subnormal, infinite and NaN determinants, by which the
    // division would give useless axes.
    if (!std::isnormal(determinant)) {
        return std::nullopt;
    }
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // `turn` uses only the axes, which are already inverted at this point.
    result.origin = -result.turn(origin);
    return result;
}

int truncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is handled first because clamping would let it through to the cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace engine
