#pragma once

#include <string>

namespace sample_server {

/// Colours are "#rrggbb".
struct Palette {
    bool isNight = false;
    std::string sky;
    std::string horizon;
    std::string sun;
    std::string far;
    std::string near;
    std::string accent;
};

/// How a picture looks at its scene, in pixels.
struct Shot {
    int width = 0;
    int height = 0;
    /// Where the motif stands.
    double x = 0;
    double ground = 0;
    /// Pixels to a unit of the shapes.
    double scale = 1;
    /// Picks the stars, the peaks and the skyline.
    unsigned seed = 0;
};

/// SVG for the sky and the land around `motif`, which is SVG that stands on (0, 0). The landscape is "sea",
/// "mountains", "hills", "dunes", "forest" or "city".
std::string drawLandscape(const std::string& landscape, const std::string& motif, const Palette& palette,
                          const Shot& shot);

}  // namespace sample_server
