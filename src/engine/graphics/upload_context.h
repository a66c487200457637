#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/graphics/egl_image.h"
#include "engine/graphics/image.h"

namespace engine {

/// A second GL context, in which workers make the storage of large textures.
///
/// Fresh storage is cleared by a software driver, and it may hold a lock meanwhile that every context
/// sharing objects with this one needs in order to draw: 64 MiB would hold up a frame by tens of
/// milliseconds. So this context shares nothing with the window's. It hands what it made over as an image,
/// which the window's context takes without copying or clearing anything. The texture made here keeps a
/// hold on the storage until `release`, so that its memory is given back on a worker too.
///
/// One worker uses the context at a time. The window opens it and closes it before its own context.
class UploadContext {
public:
    /// A texture that a worker made here, with the image through which the window's context takes it. Move
    /// only: the image is freed with it, whether it was taken or not.
    struct Made {
        unsigned name = 0;  // in this context
        EglImage image;
        std::uint64_t context = 0;  // which one made it

        explicit operator bool() const { return name != 0; }
    };

    /// On the UI thread, with the window's context current. Null where the driver offers no such context,
    /// with a line in the log the first time: large textures are then made on the UI thread.
    static std::unique_ptr<UploadContext> open();

    UploadContext(const UploadContext&) = delete;
    UploadContext& operator=(const UploadContext&) = delete;

    /// Waits for the worker that uses it, if any. What was made here and not taken yet can no longer be.
    ~UploadContext();

    /// Whether a context is open, so that `make` may be worth calling.
    static bool isOpen();

    /// For a worker. Premultiplied `pixels` as a texture whose upload has finished; nothing if there is no
    /// context or the driver fails.
    static std::optional<Made> make(const Image& pixels);

    /// On the UI thread. A texture of the window's context with the storage of `made`, which spends its
    /// image, or 0 if the context that made it has closed since.
    static unsigned take(Made& made);

    /// On the UI thread, once the window's texture that took `made` is deleted, or for what was never taken:
    /// a worker deletes the texture made here, which frees the storage if nothing else holds it, and an image
    /// that is left, which may be all that holds it once its context has closed.
    static void release(Made made);

    /// Of the images made here that have not been freed yet, of every context so far.
    static std::size_t liveImages();

private:
    UploadContext() = default;

    /// With the context current on the calling thread, under the lock, and then no longer current.
    template <typename Work>
    bool withContext(Work work) const;

    void* display_ = nullptr;
    void* context_ = nullptr;
    std::uint64_t id_ = 0;
};

}  // namespace engine
