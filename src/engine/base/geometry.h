#pragma once

#include <optional>
#include <type_traits>

namespace engine {

template <typename T>
concept Number = std::is_arithmetic_v<T>;

/// A point or a displacement, in points. The y axis points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Layouts are worked out in whatever precision suits them and narrowed here.
    constexpr Vec2(Number auto xValue, Number auto yValue)
        : x(static_cast<float>(xValue)), y(static_cast<float>(yValue)) {}

    float length() const;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto widthValue, Number auto heightValue)
        : width(static_cast<float>(widthValue)), height(static_cast<float>(heightValue)) {}

    /// The point at the given fractions of the width and the height.
    constexpr Vec2 at(Vec2 fractions) const { return {width * fractions.x, height * fractions.y}; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
    float diagonal() const;

    friend constexpr bool operator==(Size, Size) = default;
    friend constexpr Size operator*(Size s, double factor) { return {s.width * factor, s.height * factor}; }
    friend constexpr Size operator/(Size s, double divisor) {
        return {s.width / divisor, s.height / divisor};
    }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }

    /// Edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }

    /// The part that both share; of an empty size when there is none.
    Rect intersection(const Rect& other) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// The usual anchor points, as fractions of a node's size.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5};
inline constexpr Vec2 kCenter{0.5, 0.5};
inline constexpr Vec2 kRight{1, 0.5};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5, 1};
inline constexpr Vec2 kTopRight{1, 1};
}  // namespace anchor

/// An affine map of the plane, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 turn(Vec2 v) const {
        return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y};
    }
    constexpr Vec2 apply(Vec2 point) const { return turn(point) + origin; }

    /// The upright rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const;

    /// Nothing for a map that flattens the plane.
    std::optional<Transform> inverse() const;

    /// First `inner`, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer.apply(inner.origin)};
    }
    friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

/// Truncates towards zero like a cast, but saturates and takes NaN for 0 where a cast is undefined.
int truncateToInt(double value);

}  // namespace engine
