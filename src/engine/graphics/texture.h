#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/graphics/image.h"
#include "engine/graphics/texture_bands.h"
#include "engine/graphics/texture_residency.h"
#include "engine/graphics/upload_context.h"

namespace engine {

/// A picture on the graphics side, with premultiplied alpha.
///
/// Textures share a memory budget. When it is exceeded, those that know how to make their pixels again
/// give them up, least recently drawn first, and rebuild them when they are next drawn. One that has long
/// been out of sight also hands its storage to a newcomer of its size: fresh memory costs several times as
/// much as decoding a picture into it.
///
/// When a texture that gave up its pixels is next drawn, a worker makes them again, and until they are
/// back, a frame or more later, the texture draws nothing; the stage draws again once they are. A snapshot,
/// which no later frame mends, waits for the worker instead (`useWaitingForPixels`). Text is made again in
/// place, since it is quick to make and its library belongs to the UI thread. The worker also makes the
/// storage of a large texture, where an upload context can be had, since the driver may take longer than a
/// frame to make it. Where the UI thread makes the storage of a large picture that a worker decoded, as it
/// does on arrival and on the desktop's GLX window, which has no upload context, it puts the pixels there
/// in bands, a frame's share at a time (`TextureBands`), and the texture draws nothing until the last band
/// is in. A texture made for a caller that shows it at once is made whole.
///
/// A texture may hold fewer pixels than the picture that it stands for, when it is never drawn larger
/// than that: its size stays the picture's, so that whoever draws it sees no difference.
///
/// The budget is `TextureResidency`'s and the storage `TextureStorage`; what a texture is made from is in
/// texture_sources.cpp, and how it gets its pixels back in texture_rebuilding.cpp.
class Texture : public Ref {
public:
    /// Gives the whole picture again. It may run on any thread, so it holds nothing but values.
    using Source = std::function<std::optional<Image>()>;
    enum class Filter { Nearest, Linear };
    enum class Coverage { Opaque, Mixed, Blank };
    /// Where a texture makes its pixels again. `InPlace` also lets the source hold what belongs to the UI
    /// thread.
    enum class Rebuild { OnWorker, InPlace };

    /// A picture that a worker has made ready, so that the UI thread only has to hand it over.
    struct Prepared {
        Image pixels;  // premultiplied unless opaque
        Coverage coverage = Coverage::Mixed;
        Size size;  // of the whole picture
        /// The pixels as a PNG, if that is cheaper to keep and to rebuild from than what they were read from
        /// (see `prepare`).
        std::shared_ptr<const std::string> copy;
    };

    static constexpr std::size_t kBudgetBytes = std::size_t{128} << 20;

    /// Null when the bytes are no picture. The texture keeps them to rebuild itself from.
    static RefPtr<Texture> fromEncoded(std::string bytes);

    /// The same for a caller that has decoded `bytes` to `image` already.
    static RefPtr<Texture> fromEncoded(std::string bytes, Image image);

    /// Null when `source` gives nothing.
    static RefPtr<Texture> fromSource(Source source, Rebuild rebuild = Rebuild::OnWorker);

    /// Sources for any thread: the picture in `bytes`, or in the file at `path` as it is when called.
    static Source decoding(std::shared_ptr<const std::string> bytes);
    static Source readingFile(std::string path);

    /// For any thread. Reduces `image` to fit into `most` pixels, if it is larger, and does the work on its
    /// pixels that the UI thread would otherwise have to do. It makes a copy of the pixels to rebuild from
    /// when it reduces them, since decoding a large picture again would hold up the frame that draws it, and
    /// when the picture was read from more bytes (`encodedBytes`) than its pixels take, which a server can
    /// pad as it likes.
    static Prepared prepare(Image image, Size most, std::size_t encodedBytes = 0);

    /// Null for a size that cannot be had. The texture rebuilds itself from `source`, and keeps `encoded`
    /// meanwhile: the bytes that `source` reads, if it reads any (see `keptBytes`). If `prepare` made a copy,
    /// the texture rebuilds itself from that instead, and keeps it. A worker lets go of large pixels.
    static RefPtr<Texture> fromPrepared(Prepared prepared, Source source,
                                        std::shared_ptr<const std::string> encoded = nullptr);

    /// Rebuilds from `source` from now on, and lets go of the bytes that it kept for the old one. They may be
    /// shared with nothing but the old source.
    void rebuildFrom(Source source);

    /// What the texture makes its pixels from; empty if it cannot make them again.
    Source source() const { return source_; }

    /// Of encoded pictures that the texture keeps in memory to rebuild itself.
    std::size_t keptBytes() const { return encoded_ ? encoded_->size() : 0; }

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

    /// What the texture holds on the graphics side; at most `size`.
    Size pixelSize() const { return {pixelWidth_, pixelHeight_}; }

    /// Linear by default.
    void setFilter(Filter filter);

    /// Replaces the pixels of an allocated texture: tightly packed RGBA, whose alpha an opaque one ignores.
    void update(const void* pixels);

    /// The GL name, with the pixels in place, or 0 while they are being made again or put in bands. Counts
    /// as being drawn in this frame. For a texture held in bands, the first band's.
    unsigned use();

    /// The bands that a large picture is held in, each a texture of its own; none for one held whole. Valid
    /// until the texture is next used.
    std::span<const TextureBands::Band> bands() const { return storage_.bands.bands(); }

    /// Holds the picture whole from now on, for a shader that sees the coordinates of what it samples, which
    /// in bands would be each band's. One in bands gives them up and is made again whole, a frame or more
    /// later, as one that gave up its pixels is; one that cannot make its pixels again stays in bands.
    void keepWhole();

    /// As `use`, but with the pixels in place also when they were given up: a worker makes them again while
    /// the caller waits. For what is drawn once, as a snapshot is, which no later frame mends.
    unsigned useWaitingForPixels();

    /// From here on, the textures drawn so far may give up their pixels.
    static void startFrame();

    /// For a stage that draws no frames, as in the background, with the window's context current: frees as
    /// much of what textures gave back as a frame would.
    static void freeWithoutFrame();

    /// Whether a texture wants the stage to draw again since the last call: it got its pixels back, or has
    /// bands left to fill or to free. A picture that comes into place so wants its frame at once, also while
    /// a video sets the pace of drawing; bands to free change nothing on screen, and their frames may wait.
    static FrameWanted takeFrameWanted();
    static std::size_t residentBytes();

    /// Of the storage that the UI thread has made since the start, in bytes.
    static std::size_t bytesMadeInPlace();

private:
    friend class TextureResidency;

    static RefPtr<Texture> create(Image image, Source source);

    std::size_t byteSize() const { return std::size_t{4} * pixelWidth_ * pixelHeight_; }
    void startRebuilding();
    void takeBack(Image pixels, UploadContext::Made made);
    void takeRebuiltPixels(Image pixels);
    void takeUploaded(UploadContext::Made& made);
    void upload(Image image);
    void placeArrived(Image pixels);
    bool fillBands(bool isAll);
    void createStorage(const void* pixels);
    void adopt(TextureStorage storage);
    int glFilter() const;
    void applyFilter() const;
    TextureStorage releaseStorage();
    void dropStorage();

    int width_;
    int height_;
    int pixelWidth_;
    int pixelHeight_;
    Coverage coverage_ = Coverage::Mixed;
    Filter filter_ = Filter::Linear;
    Source source_;
    Rebuild rebuild_ = Rebuild::OnWorker;
    bool isRebuilding_ = false;
    bool isKeptWhole_ = false;
    std::shared_ptr<const std::string> encoded_;
    TextureStorage storage_;         // none while the pixels are given up
    std::optional<Image> unplaced_;  // pixels still to go into bands
    TextureResidency::Place place_;  // while it has storage
};

}  // namespace engine
