#include "engine/graphics/upload_context.h"

#include <algorithm>
#include <mutex>
#include <string_view>
#include <utility>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/base/workers.h"

namespace engine {
namespace {

/// The open context, which workers use one at a time under the lock. Only the UI thread changes it, under
/// the lock too, so that thread may read it without.
struct Active {
    std::mutex lock;
    const UploadContext* context = nullptr;
    std::uint64_t lastId = 0;
};

Active& active() {
    static Immortal<Active> instance;
    return *instance;
}

struct Entries {
    PFNEGLCREATEIMAGEKHRPROC createImage = nullptr;
    PFNGLEGLIMAGETARGETTEXTURE2DOESPROC targetTexture = nullptr;
};

/// The same for every display of the process, once looked up.
Entries& entries() {
    static Immortal<Entries> instance;
    return *instance;
}

bool listsExtension(const char* list, std::string_view name) {
    for (std::string_view rest = list ? list : ""; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name) {
            return true;
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

/// Why no upload context can be had with the current one, or null if one can.
const char* missingSupport(EGLDisplay display) {
    if (display == EGL_NO_DISPLAY) {
        return "the window's context is not made through EGL";
    }
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    for (const char* name :
         {"EGL_KHR_image_base", "EGL_KHR_gl_texture_2D_image", "EGL_KHR_surfaceless_context"}) {
        if (!listsExtension(extensions, name)) {
            return name;
        }
    }
    if (!listsExtension(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_OES_EGL_image")) {
        return "GL_OES_EGL_image";
    }
    Entries& found = entries();
    found.createImage = reinterpret_cast<PFNEGLCREATEIMAGEKHRPROC>(eglGetProcAddress("eglCreateImageKHR"));
    const auto destroyImage = eglGetProcAddress("eglDestroyImageKHR");  // which an image looks up itself
    found.targetTexture = reinterpret_cast<PFNGLEGLIMAGETARGETTEXTURE2DOESPROC>(
        eglGetProcAddress("glEGLImageTargetTexture2DOES"));
    if (!found.createImage || !destroyImage || !found.targetTexture) {
        return "the entries of EGL images";
    }
    return nullptr;
}

/// The configuration of the current context, so that the new one draws nothing differently.
EGLConfig currentConfig(EGLDisplay display) {
    EGLint id = 0;
    eglQueryContext(display, eglGetCurrentContext(), EGL_CONFIG_ID, &id);
    const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    return eglChooseConfig(display, wanted, &config, 1, &count) && count == 1 ? config : nullptr;
}

void logOnce(const char* reason) {
    static bool isLogged = false;
    if (!std::exchange(isLogged, true)) {
        logLine("large pictures are made on the UI thread: no upload context (%s)", reason);
    }
}

}  // namespace

std::unique_ptr<UploadContext> UploadContext::open() {
    const EGLDisplay display = eglGetCurrentDisplay();
    if (const char* missing = missingSupport(display)) {
        logOnce(missing);
        return nullptr;
    }
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    const EGLConfig config = currentConfig(display);
    const EGLContext context =
        config ? eglCreateContext(display, config, EGL_NO_CONTEXT, attributes) : EGL_NO_CONTEXT;
    if (context == EGL_NO_CONTEXT) {
        logOnce("the driver made none");
        return nullptr;
    }
    std::unique_ptr<UploadContext> opened(new UploadContext);
    opened->display_ = display;
    opened->context_ = context;
    const std::lock_guard lock(active().lock);
    opened->id_ = ++active().lastId;
    active().context = opened.get();
    return opened;
}

UploadContext::~UploadContext() {
    {
        const std::lock_guard lock(active().lock);
        if (active().context == this) {
            active().context = nullptr;
        }
    }
    // What was made here goes with the context, except for the storage that the window's textures took, and
    // that of images not freed yet.
    eglDestroyContext(display_, context_);
}

bool UploadContext::isOpen() {
    return active().context != nullptr;
}

template <typename Work>
bool UploadContext::withContext(Work work) const {
    // A thread that draws already, as the UI thread does where no worker could be started, keeps its own.
    if (eglGetCurrentContext() != EGL_NO_CONTEXT ||
        !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        return false;
    }
    work();
    glFinish();
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // A worker's thread ends soon, and the driver's record of it need not wait for that.
    eglReleaseThread();
    return true;
}

std::optional<UploadContext::Made> UploadContext::make(const Image& pixels) {
    const std::lock_guard lock(active().lock);
    const UploadContext* self = active().context;
    if (!self) {
        return std::nullopt;
    }
    Made made{.context = self->id_};
    const bool isDone = self->withContext([&] {
        glGenTextures(1, &made.name);
        glBindTexture(GL_TEXTURE_2D, made.name);
        // Complete without levels below, as an image of it needs.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width(), pixels.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.pixels().data());
        const EGLint attributes[] = {EGL_GL_TEXTURE_LEVEL_KHR, 0, EGL_IMAGE_PRESERVED_KHR, EGL_TRUE,
                                     EGL_NONE};
        const EGLImageKHR image = entries().createImage(
            self->display_, self->context_, EGL_GL_TEXTURE_2D_KHR,
            reinterpret_cast<EGLClientBuffer>(static_cast<std::uintptr_t>(made.name)), attributes);
        if (image == EGL_NO_IMAGE_KHR) {
            glDeleteTextures(1, &made.name);
            made.name = 0;
        } else {
            made.image = EglImage(self->display_, image);
        }
    });
    return isDone && made ? std::optional(std::move(made)) : std::nullopt;
}

unsigned UploadContext::take(Made& made) {
    const UploadContext* self = active().context;
    if (!self || self->id_ != made.context) {
        return 0;
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    entries().targetTexture(GL_TEXTURE_2D, made.image.get());
    // The texture holds the storage now; the image is no longer needed to reach it.
    made.image = {};
    return name;
}

void UploadContext::release(Made made) {
    const UploadContext* self = active().context;
    if (!made || !self || self->id_ != made.context) {
        // The texture went with its context, but the image still holds the storage, maybe tens of megabytes.
        if (made.image) {
            Workers::run([image = std::make_shared<EglImage>(std::move(made.image))] {});
        }
        return;
    }
    made.image = {};  // the texture made here holds the storage until a worker deletes it
    Workers::run([name = made.name, context = made.context] {
        const std::lock_guard lock(active().lock);
        const UploadContext* self = active().context;
        if (self && self->id_ == context) {
            self->withContext([&] { glDeleteTextures(1, &name); });
        }
    });
}

std::size_t UploadContext::liveImages() {
    return EglImage::liveCount();
}

}  // namespace engine
