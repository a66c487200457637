#include "engine/graphics/picture_loading.h"

#include <memory>

#include "engine/base/ui_thread.h"
#include "engine/base/workers.h"

namespace engine {
namespace {

constexpr std::size_t kLargeBytes = std::size_t{1} << 20;

}  // namespace

void loadPicture(Texture::Source read, Size most, bool keepsWhole, std::function<void(LoadedPicture)> onDone,
                 std::size_t encodedBytes, std::size_t pixelBytes) {
    // Shared between the worker and the UI thread, which takes it over once the worker is done.
    const auto picture = std::make_shared<LoadedPicture>();
    Workers::runInTurn(
        [picture, read = std::move(read), most, keepsWhole, encodedBytes] {
            if (std::optional<Image> image = read()) {
                if (keepsWhole) {
                    picture->whole = *image;
                }
                picture->prepared = Texture::prepare(std::move(*image), most, encodedBytes);
            }
        },
        [picture, onDone = std::move(onDone)] { onDone(std::move(*picture)); },
        // The decoded picture, and the copy that is kept whole.
        pixelBytes == 0 ? Workers::kUnknownBytes : pixelBytes * (keepsWhole ? 2 : 1));
}

void decodePicture(std::string bytes, Size most, bool keepsWhole,
                   std::function<void(DecodedPicture)> onDone) {
    auto encoded = std::make_shared<const std::string>(std::move(bytes));
    const std::size_t size = encoded->size();
    const std::size_t pixelBytes = Image::declaredPixelBytes(*encoded);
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
            // the texture keeps them; in the next frame, since unmapping them holds up whoever maps memory
            // meanwhile, as the driver may when it first draws the picture.
            if (encoded->size() > kLargeBytes) {
                UiThread::post(
                    [bytes = std::move(encoded)]() mutable { Workers::run([bytes = std::move(bytes)] {}); });
            }
        },
        size, pixelBytes);
}

void decodePicture(std::string bytes, std::function<void(DecodedPicture)> onDone) {
    decodePicture(std::move(bytes), {Image::kMaxSide, Image::kMaxSide}, false, std::move(onDone));
}

}  // namespace engine
