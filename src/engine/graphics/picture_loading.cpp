#include "engine/graphics/picture_loading.h"

#include <memory>

#include "engine/base/workers.h"

namespace engine {
namespace {

constexpr std::size_t kLargeBytes = std::size_t{1} << 20;

}  // namespace

void loadPicture(Texture::Source read, Size most, bool keepsWhole, std::function<void(LoadedPicture)> onDone,
                 std::size_t encodedBytes) {
    // Shared between the worker and the UI thread, which takes it over once the worker is done.
    const auto picture = std::make_shared<LoadedPicture>();
    Workers::run(
        [picture, read = std::move(read), most, keepsWhole, encodedBytes] {
            if (std::optional<Image> image = read()) {
                if (keepsWhole) {
                    picture->whole = *image;
                }
                picture->prepared = Texture::prepare(std::move(*image), most, encodedBytes);
            }
        },
        [picture, onDone = std::move(onDone)] { onDone(std::move(*picture)); });
}

void decodePicture(std::string bytes, Size most, bool keepsWhole,
                   std::function<void(DecodedPicture)> onDone) {
    auto encoded = std::make_shared<const std::string>(std::move(bytes));
    const std::size_t size = encoded->size();
    loadPicture(
        Texture::decoding(encoded), most, keepsWhole,
        [encoded, onDone = std::move(onDone)](LoadedPicture picture) mutable {
            DecodedPicture decoded{.bytes = encoded, .whole = std::move(picture.whole)};
            if (picture.prepared) {
                decoded.texture =
                    Texture::fromPrepared(std::move(*picture.prepared), Texture::decoding(encoded), encoded);
            }
            onDone(std::move(decoded));
            // Tens of megabytes take a frame's time to give back, so a worker lets go of them, unless
            // the texture keeps them.
            if (encoded->size() > kLargeBytes) {
                Workers::run([bytes = std::move(encoded)] {});
            }
        },
        size);
}

void decodePicture(std::string bytes, std::function<void(DecodedPicture)> onDone) {
    decodePicture(std::move(bytes), {Image::kMaxSide, Image::kMaxSide}, false, std::move(onDone));
}

}  // namespace engine
