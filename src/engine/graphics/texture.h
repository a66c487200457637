#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/graphics/image.h"

namespace engine {

/// A picture on the graphics side, with premultiplied alpha.
///
/// Textures share a memory budget. When it is exceeded, those that know how to make their pixels again
/// give them up, least recently drawn first, and rebuild them when they are next drawn. One that has long
/// been out of sight also hands its storage to a newcomer of its size: fresh memory costs several times as
/// much as decoding a picture into it.
class Texture : public Ref {
public:
    using Source = std::function<std::optional<Image>()>;
    enum class Filter { Nearest, Linear };
    enum class Coverage { Opaque, Mixed, Blank };

    static constexpr std::size_t kBudgetBytes = std::size_t{128} << 20;

    /// Null when the bytes are no picture. The texture keeps them to rebuild itself from.
    static RefPtr<Texture> fromEncoded(std::string bytes);

    /// The same for a caller that has decoded `bytes` to `image` already.
    static RefPtr<Texture> fromEncoded(std::string bytes, Image image);

    /// Null when `source` gives nothing.
    static RefPtr<Texture> fromSource(Source source);

    /// A texture to draw into or `update`, of undefined content. Null for a size that cannot be had.
    static RefPtr<Texture> allocate(int width, int height, Coverage coverage);

    /// The longest side that this device allows, in pixels.
    static int longestSide();

    Texture(int width, int height);
    ~Texture() override;

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {width_, height_}; }
    Coverage coverage() const { return coverage_; }

    /// The bytes that it was decoded from, which any thread may read. Null if it was made otherwise.
    std::shared_ptr<const std::string> encoded() const { return encoded_; }

    /// Linear by default.
    void setFilter(Filter filter);

    /// Replaces the pixels of an allocated texture: tightly packed RGBA, whose alpha an opaque one ignores.
    void update(const void* pixels);

    /// The GL name, with the pixels in place. Counts as being drawn in this frame.
    unsigned use();

    /// From here on, the textures drawn so far may give up their pixels.
    static void startFrame();
    static std::size_t residentBytes();

private:
    static RefPtr<Texture> create(Image image, Source source);
    static Texture* findStale(Size size);

    std::size_t byteSize() const { return std::size_t{4} * width_ * height_; }
    void upload(Image image);
    unsigned makeRoom() const;
    void createStorage(const void* pixels);
    void applyFilter() const;
    unsigned releaseStorage();
    void dropStorage();

    int width_;
    int height_;
    Coverage coverage_ = Coverage::Mixed;
    Filter filter_ = Filter::Linear;
    Source source_;
    std::shared_ptr<const std::string> encoded_;
    unsigned name_ = 0;
    std::uint64_t lastDrawnFrame_ = 0;
    std::list<Texture*>::iterator place_;  // among the residents, while it has storage
};

}  // namespace engine
