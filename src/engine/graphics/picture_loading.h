#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/texture.h"

namespace engine {

/// Has a worker call `read` and prepare what it gives for at most `most` pixels, so that nothing of it holds
/// up a frame. `onDone` follows on the UI thread with nothing if the source gave no picture, else with what
/// `Texture::fromPrepared` makes the texture of. See `Texture::prepare` for `encodedBytes`. Pictures take
/// turns by the bytes of their pixels, `pixelBytes` if they are known (see `Workers::runInTurn`).
void loadPicture(Texture::Source read, Size most,
                 std::function<void(std::optional<Texture::Prepared>)> onDone, std::size_t encodedBytes = 0,
                 std::size_t pixelBytes = 0);

/// What a worker made of the bytes of a picture.
struct DecodedPicture {
    std::shared_ptr<const std::string> bytes;
    /// Null if the bytes are no picture, or one too large for the device. It keeps the bytes, or a copy of
    /// its pixels, to rebuild itself.
    RefPtr<Texture> texture;
};

/// `loadPicture` for bytes from outside, such as a download, counted by what their header says; only the
/// texture is left for the UI thread.
void decodePicture(std::shared_ptr<const std::string> bytes, Size most,
                   std::function<void(DecodedPicture)> onDone);
void decodePicture(std::string bytes, Size most, std::function<void(DecodedPicture)> onDone);

/// The same with no limit on the pixels.
void decodePicture(std::string bytes, std::function<void(DecodedPicture)> onDone);

}  // namespace engine
