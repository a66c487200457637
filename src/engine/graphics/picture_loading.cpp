#include "engine/graphics/picture_loading.h"

#include <memory>

#include "engine/base/ui_thread.h"
#include "engine/base/workers.h"

namespace engine {
namespace {

constexpr std::size_t kLargeBytes = std::size_t{1} << 20;

}  // namespace

void loadPicture(Texture::Source read, Size most,
                 std::function<void(std::optional<Texture::Prepared>)> onDone, std::size_t encodedBytes,
                 std::size_t pixelBytes) {
    // Shared between the worker and the UI thread, which takes it over once the worker is done.
    const auto prepared = std::make_shared<std::optional<Texture::Prepared>>();
    Workers::runInTurn(
        [prepared, read = std::move(read), most, encodedBytes] {
            if (std::optional<Image> image = read()) {
                *prepared = Texture::prepare(std::move(*image), most, encodedBytes);
            }
        },
        [prepared, onDone = std::move(onDone)] { onDone(std::move(*prepared)); },
        pixelBytes == 0 ? Workers::kUnknownBytes : pixelBytes);
}

void decodePicture(std::shared_ptr<const std::string> bytes, Size most,
                   std::function<void(DecodedPicture)> onDone) {
    const std::size_t size = bytes->size();
    const std::size_t pixelBytes = Image::declaredPixelBytes(*bytes);
    loadPicture(
        Texture::decoding(bytes), most,
        [encoded = bytes, onDone = std::move(onDone)](std::optional<Texture::Prepared> prepared) mutable {
            DecodedPicture decoded{.bytes = encoded};
            if (prepared) {
                decoded.texture =
                    Texture::fromPrepared(std::move(*prepared), Texture::decoding(encoded), encoded);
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

void decodePicture(std::string bytes, Size most, std::function<void(DecodedPicture)> onDone) {
    decodePicture(std::make_shared<const std::string>(std::move(bytes)), most, std::move(onDone));
}

void decodePicture(std::string bytes, std::function<void(DecodedPicture)> onDone) {
    decodePicture(std::move(bytes), {Image::kMaxSide, Image::kMaxSide}, std::move(onDone));
}

}  // namespace engine
