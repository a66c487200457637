/*
 * Shrinks an image by averaging areas: each source pixel is added to the sum of the one pixel of
 * the copy that it falls on, and a finished row of sums becomes a row of the copy. The source is
 * read row by row, with just one row of sums and a table of columns as working memory.
 */
#include "engine/graphics/image_scaling.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

/// The sums of the source pixels that fall on one pixel of the copy.
struct Sum {
    std::uint64_t red = 0;
    std::uint64_t green = 0;
    std::uint64_t blue = 0;
    std::uint64_t alpha = 0;
    std::uint64_t count = 0;

    void add(Color4B pixel) {
        red += std::uint64_t{pixel.r} * pixel.a;
        green += std::uint64_t{pixel.g} * pixel.a;
        blue += std::uint64_t{pixel.b} * pixel.a;
        alpha += pixel.a;
        ++count;
    }

    Color4B average() const {
        // Wholly transparent pixels have no colour to average, and the division below would be by
        // zero.
        if (alpha == 0) {
            return {};
        }
        const auto colour = [this](std::uint64_t weighted) {
            // Adding half the divisor rounds to nearest. Opaque red beside a transparent pixel
            // gives red (65025 + 127) / 255 = 255 and alpha (255 + 1) / 2 = 128.
            return static_cast<std::uint8_t>((weighted + alpha / 2) / alpha);
        };
        return {colour(red), colour(green), colour(blue),
                static_cast<std::uint8_t>((alpha + count / 2) / count)};
    }
};

/// The first source index that falls on `index` of the copy: every source pixel falls on exactly one.
int firstOf(int index, int sourceLength, int copyLength) {
    // From 5 columns to 2, the starts are 0, 2 and 5: the first takes two columns, the second
    // three.
    return static_cast<int>(std::int64_t{index} * sourceLength / copyLength);
}

}  // namespace

Image scaledDown(const Image& image, int width, int height) {
    // As the copy is never larger than the source, every pixel of it covers at least one source
    // pixel and `count` is never 0.
    width = std::clamp(width, 1, image.width());
    height = std::clamp(height, 1, image.height());
    Image copy(width, height);
    std::vector<int> columnOf(image.width());
    for (int x = 0; x < width; ++x) {
        std::fill(columnOf.begin() + firstOf(x, image.width(), width),
                  columnOf.begin() + firstOf(x + 1, image.width(), width), x);
    }
    std::vector<Sum> sums(width);
    for (int y = 0; y < height; ++y) {
        std::ranges::fill(sums, Sum{});
        for (int row = firstOf(y, image.height(), height); row < firstOf(y + 1, image.height(), height);
             ++row) {
            const auto line =
                image.pixels().subspan(static_cast<std::size_t>(row) * image.width(), image.width());
            for (int x = 0; x < image.width(); ++x) {
                sums[columnOf[x]].add(line[x]);
            }
        }
        std::ranges::transform(sums, copy.row(y).begin(), &Sum::average);
    }
    return copy;
}

}  // namespace engine
