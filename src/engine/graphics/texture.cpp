#include "engine/graphics/texture.h"

#include <algorithm>
#include <utility>

#include <GLES2/gl2.h>

#include "engine/base/workers.h"
#include "engine/graphics/texture_pixels.h"

namespace engine {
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
    if (!storage_.isEmpty()) {
        applyFilter();
    }
}

void Texture::update(const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, storage_.name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixelWidth_, pixelHeight_, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

unsigned Texture::use() {
    if (storage_.isEmpty() && rebuild_ == Rebuild::InPlace) {
        upload(rebuiltPixels(source_, size(), pixelSize()));
    } else if (storage_.isEmpty()) {
        startRebuilding();
        return 0;
    }
    TextureResidency::get().markDrawn(place_);
    if (!fillBands(/*isAll=*/false)) {
        return 0;
    }
    return storage_.name != 0 ? storage_.name : bands().front().name;
}

void Texture::keepWhole() {
    if (!std::exchange(isKeptWhole_, true) && !storage_.bands.isEmpty() && source_) {
        dropStorage();
    }
}

void Texture::startFrame() {
    TextureResidency::get().startFrame();
    if (TextureBands::startFrame()) {
        TextureResidency::get().wantFrameToFree();
    }
}

void Texture::freeWithoutFrame() {
    TextureBands::freeNext();
}

std::size_t Texture::residentBytes() {
    return TextureResidency::get().bytes();
}

FrameWanted Texture::takeFrameWanted() {
    return TextureResidency::get().takeFrameWanted();
}

std::size_t Texture::bytesMadeInPlace() {
    return TextureResidency::get().bytesMadeInPlace();
}

/// For a caller that shows the texture at once: whole.
void Texture::upload(Image image) {
    premultiply(image, coverage_);
    createStorage(image.pixels().data());
    letGoOf(std::move(image));
}

/// Premultiplied `pixels` of the texture's pixel size, from a worker, for a texture that draws nothing until
/// they are in place anyway: a large picture goes there in bands, if no worker made its storage and it is not
/// kept whole.
void Texture::placeArrived(Image pixels) {
    if (isKeptWhole_ || !TextureBands::suits(pixelSize())) {
        createStorage(pixels.pixels().data());
        letGoOf(std::move(pixels));
        return;
    }
    TextureStorage storage = TextureResidency::get().makeRoom(*this, /*canReuse=*/true);
    if (storage.name != 0) {  // made whole, on a worker
        adopt(std::move(storage));
        update(pixels.pixels().data());
        letGoOf(std::move(pixels));
        return;
    }
    if (storage.isEmpty()) {
        storage.bands = TextureBands(pixelWidth_, pixelHeight_);
    }
    storage.bands.startFilling();
    adopt(std::move(storage));
    unplaced_ = std::move(pixels);
    TextureResidency::get().wantFrame();  // which puts the first band in place, if it is drawn
}

/// Whether all the pixels are in place. Those of a texture in bands go there a frame's share at a time, or
/// all at once if `isAll`; until the last band is in, each frame asks for the next. The first frame that
/// draws every band costs the driver about as much as making one, so it is the one after the last band.
bool Texture::fillBands(bool isAll) {
    if (!unplaced_) {
        return true;
    }
    TextureResidency& residency = TextureResidency::get();
    residency.noteMadeInPlace(storage_.bands.fill(*unplaced_, glFilter(), isAll));
    if (storage_.bands.isFilled()) {
        letGoOf(std::move(*unplaced_));
        unplaced_.reset();
    }
    if (isAll) {
        return true;
    }
    residency.wantFrame();
    return false;
}

/// Whole: for pixels that go there at once, and for a texture to draw into.
void Texture::createStorage(const void* pixels) {
    TextureStorage reused = TextureResidency::get().makeRoom(*this, /*canReuse=*/true);
    if (reused.name == 0) {
        if (!reused.isEmpty()) {
            TextureStorage::drop(std::move(reused), byteSize());  // bands, which are no one texture
        }
        TextureResidency::get().noteMadeInPlace(byteSize());
        adopt(TextureStorage::make(pixelWidth_, pixelHeight_, pixels));
    } else {
        adopt(std::move(reused));
        if (pixels) {
            update(pixels);
        }
    }
}

void Texture::adopt(TextureStorage storage) {
    storage_ = std::move(storage);
    applyFilter();
    place_ = TextureResidency::get().enter(*this, byteSize());
}

int Texture::glFilter() const {
    return filter_ == Filter::Linear ? GL_LINEAR : GL_NEAREST;
}

void Texture::applyFilter() const {
    storage_.bands.setFilter(glFilter());
    if (storage_.name != 0) {
        glBindTexture(GL_TEXTURE_2D, storage_.name);
        filterWith(glFilter());
    }
}

/// The caller takes the storage over, and the pixels that were still to go into it are let go of.
TextureStorage Texture::releaseStorage() {
    TextureResidency::get().leave(place_, byteSize());
    if (unplaced_) {
        letGoOf(std::move(*unplaced_));
        unplaced_.reset();
    }
    return std::exchange(storage_, {});
}

void Texture::dropStorage() {
    if (!storage_.isEmpty()) {
        TextureStorage::drop(releaseStorage(), byteSize());
    }
}

}  // namespace engine
