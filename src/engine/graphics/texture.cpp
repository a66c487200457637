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
    if (storage_.name != 0) {
        applyFilter();
    }
}

void Texture::update(const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, storage_.name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixelWidth_, pixelHeight_, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

unsigned Texture::use() {
    if (storage_.name == 0 && rebuild_ == Rebuild::InPlace) {
        upload(rebuiltPixels(source_, size(), pixelSize()));
    } else if (storage_.name == 0) {
        startRebuilding();
        return 0;
    }
    TextureResidency::get().markDrawn(place_);
    return storage_.name;
}

void Texture::startFrame() {
    TextureResidency::get().startFrame();
}

std::size_t Texture::residentBytes() {
    return TextureResidency::get().bytes();
}

bool Texture::takeRebuilt() {
    return TextureResidency::get().takeRebuilt();
}

std::size_t Texture::bytesMadeInPlace() {
    return TextureResidency::get().bytesMadeInPlace();
}

void Texture::upload(Image image) {
    premultiply(image, coverage_);
    createStorage(image.pixels().data());
}

void Texture::createStorage(const void* pixels) {
    TextureStorage reused = TextureResidency::get().makeRoom(*this, /*canReuse=*/true);
    if (reused.name == 0) {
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

void Texture::applyFilter() const {
    const GLint mode = filter_ == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, storage_.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
}

/// The caller takes the storage over.
TextureStorage Texture::releaseStorage() {
    TextureResidency::get().leave(place_, byteSize());
    return std::exchange(storage_, {});
}

void Texture::dropStorage() {
    if (storage_.name != 0) {
        TextureStorage::drop(releaseStorage(), byteSize());
    }
}

}  // namespace engine
