/*
 * Owns one EGL image per object and counts the live ones across all threads: taking over an image
 * adds one, `free` takes one off, and a move leaves the count alone, as the image only changes
 * hands.
 */
#include "engine/graphics/egl_image.h"

#include <atomic>
#include <utility>

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace engine {
namespace {

std::atomic<std::size_t> liveImages{0};

/// Looked up once, by whichever thread frees an image first.
PFNEGLDESTROYIMAGEKHRPROC destroyEntry() {
    static const auto entry =
        reinterpret_cast<PFNEGLDESTROYIMAGEKHRPROC>(eglGetProcAddress("eglDestroyImageKHR"));
    return entry;
}

}  // namespace

EglImage::EglImage(void* display, void* image) : display_(display), image_(image) {
    ++liveImages;
}

EglImage::EglImage(EglImage&& other) noexcept
    : display_(other.display_), image_(std::exchange(other.image_, nullptr)) {}

EglImage& EglImage::operator=(EglImage&& other) noexcept {
    // Without this test a self-move would free the very image it should keep.
    if (this != &other) {
        free();
        display_ = other.display_;
        image_ = std::exchange(other.image_, nullptr);
    }
    return *this;
}

EglImage::~EglImage() {
    free();
}

std::size_t EglImage::liveCount() {
    return liveImages;
}

void EglImage::free() {
    // The handle is cleared first, so a repeated call, or one on a moved-from object, changes
    // nothing.
    if (void* image = std::exchange(image_, nullptr)) {
        destroyEntry()(display_, image);
        --liveImages;
    }
}

}  // namespace engine
