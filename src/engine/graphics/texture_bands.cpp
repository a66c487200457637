#include "engine/graphics/texture_bands.h"

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <vector>

#include <GLES2/gl2.h>

#include "engine/base/immortal.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture_pixels.h"
#include "engine/graphics/texture_storage.h"

namespace engine {
namespace {

constexpr std::size_t kBandBytes = std::size_t{2} << 20;

/// What one frame may spend on bands, in bytes of fresh storage: one band. Filling storage that was made
/// already costs the driver an eighth as much.
constexpr std::size_t kShareOfFrame = kBandBytes;
constexpr std::size_t kRefillCost = 8;

std::size_t spentInFrame = 0;

/// Of the bands dropped, what one frame frees.
constexpr std::size_t kFreedInFrame = std::size_t{8} << 20;

struct Dropped {
    unsigned name;
    std::size_t bytes;
};

std::vector<Dropped>& dropped() {
    static Immortal<std::vector<Dropped>> bands;
    return *bands;
}

/// Until they are freed, or those that add up to `bytes`. The context keeps hold of the texture that it drew
/// last until it draws with another.
void freeDroppedUpTo(std::size_t bytes) {
    std::vector<Dropped>& left = dropped();
    std::size_t freed = 0;
    auto next = left.begin();
    for (; next != left.end() && freed < bytes; ++next) {
        glDeleteTextures(1, &next->name);
        freed += next->bytes;
    }
    if (next != left.begin()) {
        left.erase(left.begin(), next);
        Renderer::get().letGoOfTextures();
    }
}

}  // namespace

bool TextureBands::suits(Size pixels) {
    return std::size_t{4} * truncateToInt(pixels.width) * truncateToInt(pixels.height) >= kMadeApartBytes;
}

TextureBands::TextureBands(int width, int height) : width_(width) {
    const int rowsEach = std::max(1, static_cast<int>(kBandBytes / (std::size_t{4} * width)));
    for (int from = 0; from < height; from += rowsEach) {
        const int to = std::min(height, from + rowsEach);
        const int first = std::max(0, from - 1);
        bands_.push_back(
            {.firstRow = first, .rows = std::min(height, to + 1) - first, .shownFrom = from, .shownTo = to});
    }
}

std::size_t TextureBands::fill(const Image& pixels, int filter, bool isAll) {
    std::size_t made = 0;
    while (!isFilled() && (isAll || spentInFrame < kShareOfFrame)) {
        Band& band = bands_[filled_++];
        const Color4B* rows = pixels.pixels().data() + static_cast<std::size_t>(band.firstRow) * width_;
        const std::size_t bytes = std::size_t{4} * width_ * band.rows;
        if (band.name == 0) {
            glGenTextures(1, &band.name);
            glBindTexture(GL_TEXTURE_2D, band.name);
            clampToEdge();
            filterWith(filter);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, band.rows, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows);
            made += bytes;
            spentInFrame += bytes;
        } else {
            glBindTexture(GL_TEXTURE_2D, band.name);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, band.rows, GL_RGBA, GL_UNSIGNED_BYTE, rows);
            spentInFrame += bytes / kRefillCost;
        }
    }
    return made;
}

void TextureBands::setFilter(int filter) const {
    for (const Band& band : bands_) {
        if (band.name != 0) {
            glBindTexture(GL_TEXTURE_2D, band.name);
            filterWith(filter);
        }
    }
}

/// The last band first: the allocator keeps what is freed below the top of its heap, and gives back all that
/// lies free under the top at once when the top goes; freed from the top down, it gives back a few bands at a
/// time.
void TextureBands::drop() {
    for (const Band& band : std::views::reverse(bands_)) {
        if (band.name != 0) {
            dropped().push_back({.name = band.name, .bytes = std::size_t{4} * width_ * band.rows});
        }
    }
    bands_.clear();
    filled_ = 0;
}

bool TextureBands::startFrame() {
    spentInFrame = 0;
    return freeNext();
}

bool TextureBands::freeNext() {
    freeDroppedUpTo(kFreedInFrame);
    return !dropped().empty();
}

void TextureBands::freeDropped() {
    freeDroppedUpTo(SIZE_MAX);
}

std::size_t TextureBands::bytesToFree() {
    std::size_t bytes = 0;
    for (const Dropped& band : dropped()) {
        bytes += band.bytes;
    }
    return bytes;
}

}  // namespace engine
