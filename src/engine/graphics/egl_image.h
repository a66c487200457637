#pragma once

#include <cstddef>

namespace engine {

/// An EGL image, through which one context takes over the storage of a texture that another made. The image
/// holds the storage too, until it is freed with its owner. Freeing it needs no current context, so any
/// thread may: it goes through the display that made it, also once the context that made it has closed.
class EglImage {
public:
    EglImage() = default;

    /// Takes over `image` of `display`; neither may be null.
    EglImage(void* display, void* image);

    EglImage(EglImage&& other) noexcept;
    EglImage& operator=(EglImage&& other) noexcept;
    ~EglImage();

    void* get() const { return image_; }
    explicit operator bool() const { return image_ != nullptr; }

    /// Of the images taken over and not freed yet, in the whole process.
    static std::size_t liveCount();

private:
    void free();

    void* display_ = nullptr;
    void* image_ = nullptr;
};

}  // namespace engine
