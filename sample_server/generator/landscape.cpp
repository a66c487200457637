/*
 * Draws a landscape as SVG text around a motif. drawLandscape() wraps what a Painter returns in a
 * group whose transform turns the shapes' units into pixels. The Painter appends each shape to one
 * string, so later shapes cover earlier ones. All its random numbers come from one generator, so a
 * draw added, removed or moved changes the shapes that follow it. The sky has to come first,
 * because it also places the sun that the sea reflects.
 */
#include "sample_server/generator/landscape.h"

#include <cmath>
#include <iomanip>
#include <random>

#include "sample_server/content/table.h"

namespace sample_server {
namespace {

constexpr int kLayers = 3;
constexpr double kSeaHorizon = -48;

// Blends channel by channel, where a share of 0 gives `from` and 1 gives `to`. For #000000 and
// #ffffff with 0.5, each channel is 127.5, which rounds to 128, so the result is #808080. `to` is
// cut at the positions of `from`, so both need the same form.
std::string mix(const std::string& from, const std::string& to, double share) {
    std::string color = "#";
    for (std::size_t at = 1; at < from.size(); at += 2) {
        const auto channel = [at](const std::string& of) { return std::stoi(of.substr(at, 2), nullptr, 16); };
        const long value = std::lround(std::lerp(channel(from), channel(to), share));
        color += concat(std::hex, std::setw(2), std::setfill('0'), value);
    }
    return color;
}

/// Paints from the back to the front, in the units of the shapes, with the motif's foot at (0, 0).
class Painter {
public:
    // Turns the edges of the picture into units of the shapes: a width of 1280, x of 640 and scale
    // of 2 give -320 to 320. Y grows downwards, so a ground inside the picture makes top_
    // negative. The scale must not be 0.
    Painter(const Palette& palette, const Shot& shot)
        : palette_(palette),
          random_(shot.seed),
          left_(-shot.x / shot.scale),
          right_((shot.width - shot.x) / shot.scale),
          top_(-shot.ground / shot.scale),
          bottom_((shot.height - shot.ground) / shot.scale) {}

    std::string paint(const std::string& landscape, const std::string& motif) {
        sky();
        if (landscape == "sea") {
            sea();
            add(motif);
            rollingLand(6, 7, 34, mix(palette_.far, palette_.near, 0.75));
            rollingLand(26, 8, 46, palette_.near);
        } else {
            for (int depth = kLayers; depth > 0; --depth) {
                layer(landscape, depth);
            }
            rollingLand(-2, landscape == "city" ? 0 : 4, 150, mix(palette_.far, palette_.near, 0.8));
            add(motif);
            rollingLand(24, 10, 170, palette_.near);
        }
        return svg_;
    }

private:
    template <typename... Parts>
    void add(const Parts&... parts) {
        svg_ += concat(parts...);
    }

    double between(double least, double most) { return std::uniform_real_distribution(least, most)(random_); }

    void fill(const std::string& outline, const std::string& color, double opacity = 1) {
        add("<path d='", outline, "' fill='", color, "' fill-opacity='", opacity, "'/>");
    }

    void disc(double x, double y, double radius, const std::string& color, double opacity) {
        add("<circle cx='", x, "' cy='", y, "' r='", radius, "' fill='", color, "' fill-opacity='", opacity,
            "'/>");
    }

    static std::string box(double x, double y, double width, double height) {
        return concat('M', x, ' ', y, 'h', width, 'v', height, 'h', -width, 'Z');
    }

    // The fill finds the gradient by its id, so the motif must not use the same id for something
    // else.
    void gradient(const char* id, double top, double bottom, const std::string& from, const std::string& to) {
        add("<linearGradient id='", id, "' x2='0' y2='1'><stop stop-color='", from,
            "'/><stop offset='.85' stop-color='", to, "'/></linearGradient>");
        fill(box(left_, top, right_ - left_, bottom - top), concat("url(#", id, ')'));
    }

    /// Closes an outline that runs from the left edge to the right one along the bottom of the picture.
    void land(const std::string& outline, const std::string& color) {
        // An outline may start left of the edge; the closing line then slants outside the picture.
        fill(concat(outline, 'V', bottom_, 'H', left_, 'Z'), color);
    }

    void sky() {
        gradient("sky", top_, 0, palette_.sky, palette_.horizon);
        // By day the condition fails at once. By night there is a star every 9 units, in the upper
        // 60% of the sky: with top_ at -300, between -300 and -120.
        for (double x = left_; palette_.isNight && x < right_; x += 9) {
            disc(x, between(top_, top_ * 0.4), between(0.4, 1.4), "#fff", between(0.3, 0.9));
        }
        // The sun stands to one side of the motif, and its place is kept for the glints in sea().
        sunX_ = between(92, 112) * (between(0, 1) < 0.5 ? -1 : 1);
        const double sunY = between(-205, -165);
        disc(sunX_, sunY, 74, palette_.sun, 0.1);
        disc(sunX_, sunY, 52, palette_.sun, 0.16);
        disc(sunX_, sunY, 33, palette_.sun, 1);
        // Starts outside so that a cloud can cross the left edge. Each outline rises by 24 and
        // falls by 24, so it closes along a flat base 72 units wide.
        for (double x = left_ - 30; x < right_; x += between(130, 240)) {
            const double y = between(top_ * 0.85, top_ * 0.45);
            fill(
                concat('M', x, ' ', y, "a10 10 0 0 1 8-18a19 19 0 0 1 36-6a14 14 0 0 1 22 8a8 8 0 0 1 6 16Z"),
                "#fff", palette_.isNight ? 0.1 : 0.6);
        }
    }

    void sea() {
        peaks(kSeaHorizon, 26, 60, mix(palette_.horizon, palette_.far, 0.5));
        // The peaks are filled down to the bottom of the picture, so the water must come after
        // them to hide what lies below the horizon.
        gradient("sea", kSeaHorizon, 30, mix(palette_.far, palette_.horizon, 0.25),
                 mix(palette_.far, palette_.near, 0.6));
        for (double y = kSeaHorizon + 4; y < 4; y += 6) {
            const double width = between(24, 70);
            fill(box(sunX_ - width / 2 + between(-8, 8), y, width, 1.8), palette_.sun, 0.6);
            fill(box(between(left_, right_), y, width, 1.2), palette_.sun, 0.25);
        }
    }

    /// Depth 1 is the nearest; the haze grows with the depth.
    void layer(const std::string& landscape, int depth) {
        // At depth 2 the share is 0, which leaves the plain far colour; depth 3 goes 45% of the
        // way to the horizon's.
        const std::string color = depth == 1 ? mix(palette_.far, palette_.near, 0.25)
                                             : mix(palette_.far, palette_.horizon, 0.45 * (depth - 2));
        if (landscape == "mountains") {
            peaks(-14.0 * depth, 36.0 * depth, 34 + 12.0 * depth, color);
        } else if (landscape == "forest") {
            firs(-16.0 * depth, 80 - 8.0 * depth, color);
        } else if (landscape == "city") {
            skyline(44.0 * depth + 16, color, depth < kLayers);
        } else {
            rollingLand(-26.0 * depth, landscape == "dunes" ? 22 : 34, 130, color);
        }
    }

    // Joins curves that go up and down in turn. A quadratic curve reaches half the height of its
    // control point, so a height of 34 gives at most 34 * 1.3 / 2 = 22.1 units. A height of 0, as
    // for the city, gives a flat line.
    void rollingLand(double level, double height, double wavelength, const std::string& color) {
        double x = left_ - between(0, wavelength);
        std::string outline = concat('M', x, ' ', level);
        for (double side = between(0, 1) < 0.5 ? -1 : 1; x < right_; side = -side) {
            const double width = wavelength * between(0.8, 1.3);
            outline += concat('q', width / 2, ' ', side * height * between(0.7, 1.3), ' ', width, " 0");
            x += width;
        }
        land(outline, color);
    }

    void peaks(double level, double height, double spacing, const std::string& color) {
        std::string outline = concat('M', left_, ' ', level);
        std::string litSides;
        for (double x = left_ - between(0, spacing); x < right_;) {
            const double half = spacing * between(0.8, 1.4);
            // Has no command in front, so that the outline can continue into it with L and the lit
            // side can start its own path with M.
            const std::string slope =
                concat(x, ' ', level, 'L', x + half, ' ', level - height * between(0.55, 1.1), 'L');
            outline += concat('L', slope, x + 2 * half, ' ', level);
            litSides += concat('M', slope, x + half * 0.7, ' ', level, 'Z');
            x += 2 * half;
        }
        land(outline, color);
        fill(litSides, palette_.sun, 0.14);
    }

    void firs(double level, double height, const std::string& color) {
        std::string outline;
        for (double x = left_; x < right_ + 20; x += between(16, 34)) {
            const double tier = height * between(0.6, 1.2) / 4;
            for (int i = 1; i <= 3; ++i) {
                const double half = tier * (0.45 + 0.25 * i);
                // The tiers overlap, and the lowest reaches 2 units below the level, into the
                // ground. With a tier of 18, the tips stand 70, 52 and 34 above it. Triangles and
                // box all run clockwise, so overlaps stay filled under SVG's nonzero rule.
                outline += concat('M', x, ' ', level - tier * (5 - i) + 2, 'l', half, ' ', 2 * tier, 'h',
                                  -2 * half, 'Z');
            }
        }
        fill(outline + box(left_, level, right_ - left_, bottom_ - level), color);
    }

    void skyline(double tallest, const std::string& color, bool hasWindows) {
        std::string houses;
        std::string windows;
        for (double x = left_ - 10; x < right_;) {
            // Gives 32, 41 or 50, so that windows 4 wide in steps of 9 leave 5 units at both
            // sides: at 32 they start at 5, 14 and 23.
            const double width = 9 * std::round(between(3, 5)) + 5;
            const double roof = -tallest * between(0.45, 1);
            houses += box(x, roof, width, bottom_ - roof) + box(x + 6, roof - 5, width / 3, 6);
            for (double y = roof + 8; hasWindows && y < -8; y += 12) {
                for (double column = 5; column < width - 5; column += 9) {
                    windows += between(0, 1) < 0.35 ? box(x + column, y, 4, 6) : "";
                }
            }
            x += width + between(-2, 6);
        }
        fill(houses, color);
        fill(windows, palette_.sun, 0.7);
    }

    const Palette& palette_;
    std::mt19937 random_;
    double left_;
    double right_;
    double top_;
    double bottom_;
    double sunX_ = 0;
    std::string svg_;
};

}  // namespace

std::string drawLandscape(const std::string& landscape, const std::string& motif, const Palette& palette,
                          const Shot& shot) {
    // The scale applies before the move, so the motif's foot at (0, 0) lands on (x, ground) in
    // pixels.
    return concat("<g transform='translate(", shot.x, ' ', shot.ground, ") scale(", shot.scale, ")'>",
                  Painter(palette, shot).paint(landscape, motif), "</g>");
}

}  // namespace sample_server
