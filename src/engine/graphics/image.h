#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

struct SDL_Surface;

namespace engine {

/// Pixels in memory with straight alpha, row by row from the top.
class Image {
public:
    enum class Format { Png, Jpeg };

    /// The longest side of any image or texture, in pixels.
    static constexpr int kMaxSide = 8192;

    /// Transparent. Both sides are from 1 to `kMaxSide`.
    Image(int width, int height);

    /// Reads a PNG or a JPEG, in a time bounded by the size of `bytes`; any thread may call it. Nothing for
    /// any other bytes, for a picture too large to be meant for us, and for one whose structure lies or that
    /// ends early: what the decoder would have to make up is never shown, nor kept.
    static std::optional<Image> decode(std::string_view bytes);

    /// What the pixels of the PNG or JPEG in `bytes` take, in bytes, as its header says; 0 for a header that
    /// says nothing sensible. It reads no further than the header.
    static std::size_t declaredPixelBytes(std::string_view bytes);

    /// The PNG or JPEG in `bytes` re-encoded in `format`, as its decoded image would encode, without its
    /// alpha unless a PNG `keepsAlpha`, in a time bounded by the size of `bytes`: a row at a time where the
    /// picture allows it. Empty for what `decode` refuses, and on failure. Any thread.
    static std::string reencoded(std::string_view bytes, Format format, bool keepsAlpha);

    /// What `reencoded` holds of pixels as it works, in bytes, as the header of `bytes` says: a few rows, or
    /// all of them for an interlaced PNG or a progressive JPEG, which are read more than once. 0 for a
    /// header that says nothing sensible.
    static std::size_t declaredReencodingBytes(std::string_view bytes);

    /// Whether a picture of this size is one to decode: both sides from 1 to `kMaxSide`, and not too many
    /// pixels in all.
    static bool isSensibleSize(std::uint64_t width, std::uint64_t height);

    /// Copies the surface and frees it. Nothing for null.
    static std::optional<Image> takeSurface(SDL_Surface* surface);

    /// Empty on failure.
    std::string encode(Format format) const;

    /// Writes a PNG or a JPEG as the extension, ".png" or ".jpg", says; false for any other.
    bool save(const std::string& path) const;

    /// Makes every pixel opaque.
    void dropAlpha();

    /// For pixels about to be freed: leaves them transparent black, with the memory of their whole pages
    /// given back to the system a piece at a time (see `emptyPages`), so that freeing them is quick.
    void giveBackMemory();

    int width() const { return width_; }
    int height() const { return height_; }
    std::span<Color4B> pixels() { return pixels_; }
    std::span<const Color4B> pixels() const { return pixels_; }
    std::span<Color4B> row(int y) { return pixels().subspan(offsetOf(0, y), width_); }
    Color4B at(int x, int y) const { return pixels_.at(offsetOf(x, y)); }

private:
    std::size_t offsetOf(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_;
    int height_;
    std::vector<Color4B> pixels_;
};

}  // namespace engine
