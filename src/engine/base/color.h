/*
 * Colours of 8 bits per channel, with and without alpha, that can be built and converted at
 * compile time. Fading and premultiplying share one rounding multiplication, in which 255 stands
 * for the whole.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend constexpr bool operator==(Color3B, Color3B) = default;
};

/// A colour with straight (not premultiplied) alpha. A `Color3B` converts to an opaque one.
struct Color4B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color4B(Color3B color, std::uint8_t alpha = 255) : Color4B(color.r, color.g, color.b, alpha) {}

    constexpr Color3B rgb() const { return {r, g, b}; }

    /// The colour with its alpha scaled by `opacity` / 255.
    constexpr Color4B faded(std::uint8_t opacity) const { return {r, g, b, scale(a, opacity)}; }
    // Alpha itself is kept. At alpha 0 every channel becomes 0, so the original colour can't be
    // recovered from the result.
    constexpr Color4B premultiplied() const { return {scale(r, a), scale(g, a), scale(b, a), a}; }

    friend constexpr bool operator==(Color4B, Color4B) = default;

private:
    static constexpr std::uint8_t scale(int channel, int factor) {
        // Adding 127 rounds to the nearest value: 100 * 128 is 12800, and 12927 / 255 gives 50. A
        // factor of 255 returns the channel unchanged. The product needs the `int` parameters, as
        // it reaches 65025.
        return static_cast<std::uint8_t>((channel * factor + 127) / 255);
    }
};

inline constexpr Color3B kWhite{255, 255, 255};
inline constexpr Color3B kBlack{0, 0, 0};
inline constexpr Color4B kTransparent{0, 0, 0, 0};

}  // namespace engine
