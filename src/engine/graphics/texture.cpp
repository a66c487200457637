#include "engine/graphics/texture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <GLES2/gl2.h>

#include "engine/base/immortal.h"
#include "engine/base/workers.h"
#include "engine/graphics/image_scaling.h"
#include "engine/graphics/renderer.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr std::uint64_t kFramesUntilStale = 120;
constexpr std::size_t kLargeBytes = std::size_t{1} << 20;
// Storage as large as this takes a software driver some milliseconds to make, so a worker makes it where it
// can.
constexpr std::size_t kMadeApartBytes = std::size_t{4} << 20;

struct Residents {
    std::list<Texture*> byLastUse;
    std::size_t bytes = 0;
    std::uint64_t frame = 1;
    bool isAnyRebuilt = false;
    std::size_t bytesMadeInPlace = 0;
};

Residents& residents() {
    static Immortal<Residents> instance;
    return *instance;
}

Texture::Coverage coverageOf(const Image& image) {
    std::uint8_t allAlpha = 255;
    std::uint8_t anyAlpha = 0;
    for (const Color4B pixel : image.pixels()) {
        allAlpha &= pixel.a;
        anyAlpha |= pixel.a;
    }
    if (allAlpha == 255) {
        return Texture::Coverage::Opaque;
    }
    return anyAlpha == 0 ? Texture::Coverage::Blank : Texture::Coverage::Mixed;
}

bool fitsDevice(int width, int height) {
    return std::min(width, height) > 0 && std::max(width, height) <= Texture::longestSide();
}

/// Rounds up, so that the reduced picture is never drawn enlarged.
int reducedSide(int side, double scale) {
    return std::max(1, static_cast<int>(std::ceil(side * scale - 1e-6)));
}

void premultiply(Image& image, Texture::Coverage coverage) {
    if (coverage != Texture::Coverage::Opaque) {
        for (Color4B& pixel : image.pixels()) {
            pixel = pixel.premultiplied();
        }
    }
}

/// For any thread. From the whole picture or from one as large as the pixels. Blank if the source gives
/// nothing, or a picture of another size: its file may have been replaced since.
Image rebuiltPixels(const Texture::Source& source, Size whole, Size pixels) {
    const int width = truncateToInt(pixels.width);
    const int height = truncateToInt(pixels.height);
    std::optional<Image> image = source ? source() : std::nullopt;
    if (image && image->width() == width && image->height() == height) {
        return std::move(*image);
    }
    if (!image || Size(image->width(), image->height()) != whole) {
        return {width, height};
    }
    return scaledDown(*image, width, height);
}

/// Tens of megabytes take a frame's time to give back, so a worker lets go of them.
void letGoOf(Image image) {
    if (image.pixels().size_bytes() > kLargeBytes) {
        Workers::run([image = std::move(image)] {});
    }
}

/// For the texture bound. Other modes need sides that are powers of two.
void clampToEdge() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

RefPtr<Texture> Texture::fromEncoded(std::string bytes) {
    std::optional<Image> image = Image::decode(bytes);
    return image ? fromEncoded(std::move(bytes), std::move(*image)) : nullptr;
}

RefPtr<Texture> Texture::fromEncoded(std::string bytes, Image image) {
    const auto encoded = std::make_shared<const std::string>(std::move(bytes));
    RefPtr<Texture> texture = create(std::move(image), decoding(encoded));
    if (texture) {
        texture->encoded_ = encoded;
    }
    return texture;
}

RefPtr<Texture> Texture::fromSource(Source source, Rebuild rebuild) {
    std::optional<Image> image = source();
    RefPtr<Texture> texture = image ? create(std::move(*image), std::move(source)) : nullptr;
    if (texture) {
        texture->rebuild_ = rebuild;
    }
    return texture;
}

Texture::Source Texture::decoding(std::shared_ptr<const std::string> bytes) {
    return [bytes = std::move(bytes)] { return Image::decode(*bytes); };
}

Texture::Source Texture::readingFile(std::string path) {
    return [path = std::move(path)]() -> std::optional<Image> {
        const std::optional<std::string> bytes = files::read(path);
        return bytes ? Image::decode(*bytes) : std::nullopt;
    };
}

Texture::Prepared Texture::prepare(Image image, Size most, std::size_t encodedBytes) {
    const Size size{image.width(), image.height()};
    const double scale = std::min(
        {1.0, static_cast<double>(most.width) / size.width, static_cast<double>(most.height) / size.height});
    if (scale < 1) {
        image = scaledDown(image, reducedSide(image.width(), scale), reducedSide(image.height(), scale));
    }
    std::shared_ptr<const std::string> copy;
    if (scale < 1 || encodedBytes > image.pixels().size_bytes()) {
        if (std::string bytes = image.encode(Image::Format::Png); !bytes.empty()) {
            copy = std::make_shared<const std::string>(std::move(bytes));
        }
    }
    const Coverage coverage = coverageOf(image);
    premultiply(image, coverage);
    return {.pixels = std::move(image), .coverage = coverage, .size = size, .copy = std::move(copy)};
}

RefPtr<Texture> Texture::fromPrepared(Prepared prepared, Source source,
                                      std::shared_ptr<const std::string> encoded) {
    const Image& pixels = prepared.pixels;
    if (!fitsDevice(pixels.width(), pixels.height())) {
        return nullptr;
    }
    RefPtr<Texture> texture =
        makeRef<Texture>(truncateToInt(prepared.size.width), truncateToInt(prepared.size.height));
    texture->pixelWidth_ = pixels.width();
    texture->pixelHeight_ = pixels.height();
    texture->coverage_ = prepared.coverage;
    if (prepared.copy) {
        source = decoding(prepared.copy);
        encoded = std::move(prepared.copy);
    }
    texture->source_ = std::move(source);
    texture->encoded_ = std::move(encoded);
    texture->createStorage(pixels.pixels().data());
    letGoOf(std::move(prepared.pixels));
    return texture;
}

void Texture::rebuildFrom(Source source) {
    source_ = std::move(source);
    // Tens of megabytes take a frame's time to give back, so a worker lets go of them.
    if (std::shared_ptr<const std::string> bytes = std::move(encoded_);
        bytes && bytes->size() > kLargeBytes) {
        Workers::run([bytes = std::move(bytes)] {});
    }
}

RefPtr<Texture> Texture::create(Image image, Source source) {
    if (!fitsDevice(image.width(), image.height())) {
        return nullptr;
    }
    RefPtr<Texture> texture = makeRef<Texture>(image.width(), image.height());
    texture->coverage_ = coverageOf(image);
    texture->source_ = std::move(source);
    texture->upload(std::move(image));
    return texture;
}

RefPtr<Texture> Texture::allocate(int width, int height, Coverage coverage) {
    if (!fitsDevice(width, height)) {
        return nullptr;
    }
    RefPtr<Texture> texture = makeRef<Texture>(width, height);
    texture->coverage_ = coverage;
    texture->createStorage(nullptr);
    return texture;
}

int Texture::longestSide() {
    GLint deviceLimit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &deviceLimit);
    return std::min(deviceLimit, Image::kMaxSide);
}

Texture::Texture(int width, int height)
    : width_(width), height_(height), pixelWidth_(width), pixelHeight_(height) {}

Texture::~Texture() {
    dropStorage();
}

void Texture::setFilter(Filter filter) {
    filter_ = filter;
    if (name_ != 0) {
        applyFilter();
    }
}

void Texture::update(const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixelWidth_, pixelHeight_, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

unsigned Texture::use() {
    if (name_ == 0 && rebuild_ == Rebuild::InPlace) {
        upload(rebuiltPixels(source_, size(), pixelSize()));
    } else if (name_ == 0) {
        startRebuilding();
        return 0;
    }
    std::list<Texture*>& order = residents().byLastUse;
    order.splice(order.end(), order, place_);
    lastDrawnFrame_ = residents().frame;
    return name_;
}

void Texture::startFrame() {
    ++residents().frame;
}

std::size_t Texture::residentBytes() {
    return residents().bytes;
}

bool Texture::takeRebuilt() {
    return std::exchange(residents().isAnyRebuilt, false);
}

std::size_t Texture::bytesMadeInPlace() {
    return residents().bytesMadeInPlace;
}

/// Once: a texture that is drawn again while a worker is at it waits for the same pixels.
void Texture::startRebuilding() {
    if (std::exchange(isRebuilding_, true)) {
        return;
    }
    // Shared between the worker and the UI thread, which takes them over once the worker is done.
    const auto pixels = std::make_shared<Image>(1, 1);
    const auto made = std::make_shared<UploadContext::Made>();
    const bool isMadeApart = byteSize() >= kMadeApartBytes && UploadContext::isOpen();
    Workers::run(
        [pixels, made, isMadeApart, source = source_, whole = size(), reduced = pixelSize(),
         coverage = coverage_] {
            *pixels = rebuiltPixels(source, whole, reduced);
            premultiply(*pixels, coverage);
            if (isMadeApart) {
                *made = UploadContext::make(*pixels).value_or(UploadContext::Made{});
            }
            if (*made) {
                *pixels = Image(1, 1);
            }
        },
        [pixels, made, texture = WeakPtr<Texture>(this)] {
            const RefPtr<Texture> held = texture.lock();
            if (held && *made) {
                held->takeUploaded(*made);
            } else if (held) {
                held->takeRebuiltPixels(std::move(*pixels));
            } else {
                UploadContext::release(*made);
                letGoOf(std::move(*pixels));
            }
        });
}

void Texture::takeRebuiltPixels(Image pixels) {
    isRebuilding_ = false;
    if (name_ == 0) {
        createStorage(pixels.pixels().data());
        lastDrawnFrame_ = residents().frame;  // it is wanted on screen, so the next newcomer leaves it be
        residents().isAnyRebuilt = true;
    }
    letGoOf(std::move(pixels));
}

void Texture::takeUploaded(const UploadContext::Made& made) {
    isRebuilding_ = false;
    const unsigned name = name_ == 0 ? UploadContext::take(made) : 0;
    if (name == 0) {
        // The window's context is another than the one it was made for; drawn again, it starts anew.
        UploadContext::release(made);
        return;
    }
    clampToEdge();
    makeRoom(/*canReuse=*/false);
    adopt({.name = name, .uploaded = {.name = made.name, .context = made.context}});  // the image is spent
    lastDrawnFrame_ = residents().frame;  // as in `takeRebuiltPixels`
    residents().isAnyRebuilt = true;
}

/// Gives the storage of a stale or evicted texture of this one's size, if it `canReuse` one, or none.
/// Reusing it matters where the driver keeps pixels on the heap: there a long row of posters would leave
/// holes behind that the next ones do not fit.
Texture::Storage Texture::makeRoom(bool canReuse) const {
    if (Texture* stale = canReuse ? findStale(pixelSize()) : nullptr) {
        return stale->releaseStorage();
    }
    Residents& all = residents();
    Storage reusable;
    for (auto next = all.byLastUse.begin();
         next != all.byLastUse.end() && all.bytes + byteSize() > kBudgetBytes;) {
        Texture* texture = *next++;
        if (!texture->source_ || texture->lastDrawnFrame_ == all.frame) {
            continue;
        }
        if (canReuse && reusable.name == 0 && texture->pixelSize() == pixelSize()) {
            reusable = texture->releaseStorage();
        } else {
            texture->dropStorage();
        }
    }
    return reusable;
}

Texture* Texture::findStale(Size size) {
    for (Texture* texture : residents().byLastUse) {
        if (residents().frame - texture->lastDrawnFrame_ <= kFramesUntilStale) {
            break;
        }
        if (texture->source_ && texture->pixelSize() == size) {
            return texture;
        }
    }
    return nullptr;
}

void Texture::upload(Image image) {
    premultiply(image, coverage_);
    createStorage(image.pixels().data());
}

void Texture::createStorage(const void* pixels) {
    const Storage reused = makeRoom(/*canReuse=*/true);
    if (reused.name == 0) {
        Storage made;
        glGenTextures(1, &made.name);
        glBindTexture(GL_TEXTURE_2D, made.name);
        clampToEdge();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelWidth_, pixelHeight_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels);
        residents().bytesMadeInPlace += byteSize();
        adopt(made);
    } else {
        adopt(reused);
        if (pixels) {
            update(pixels);
        }
    }
}

void Texture::adopt(Storage storage) {
    name_ = storage.name;
    uploaded_ = storage.uploaded;
    applyFilter();
    place_ = residents().byLastUse.insert(residents().byLastUse.end(), this);
    residents().bytes += byteSize();
    lastDrawnFrame_ = residents().frame - 1;  // neither stale nor needed for this frame
}

void Texture::applyFilter() const {
    const GLint mode = filter_ == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
}

/// The caller takes the storage over.
Texture::Storage Texture::releaseStorage() {
    residents().byLastUse.erase(place_);
    residents().bytes -= byteSize();
    return {.name = std::exchange(name_, 0), .uploaded = std::exchange(uploaded_, {})};
}

void Texture::dropStorage() {
    if (name_ != 0) {
        drop(releaseStorage(), byteSize());
    }
}

/// The window's name first, so that what frees the memory is the upload context's, on a worker. Until the
/// window's context draws with another texture it keeps hold of the storage of the last one it drew, and
/// frees it then, in the middle of that draw: a large one is let go of at once instead.
void Texture::drop(const Storage& storage, std::size_t bytes) {
    glDeleteTextures(1, &storage.name);
    if (bytes >= kMadeApartBytes) {
        Renderer::get().letGoOfTextures();
    }
    if (storage.uploaded) {
        UploadContext::release(storage.uploaded);
    }
}

}  // namespace engine
