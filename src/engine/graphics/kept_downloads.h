#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/texture.h"

/// The bytes that pictures were downloaded as, each in a file of its own, for textures that nothing else
/// gives back exactly (such as one whose stored copy is a JPEG, which has no alpha and loses detail), so that
/// they need not keep the bytes in memory. The files belong to the run that kept them: each goes with the
/// last copy of its source, and a later start deletes whatever a killed run left, but not what another run
/// that still goes on the same directory keeps.
namespace engine::kept_downloads {

/// Of the files together, beyond which a texture keeps its bytes in memory as before.
constexpr std::size_t kMostBytes = std::size_t{256} << 20;

/// The folder in the writable directory, ending in "/". For the UI thread, which owns that directory.
std::string folder();

/// For a worker. Writes `bytes` into a new file in `folder` and gives a source that decodes them from there,
/// but only while the file holds those very bytes: once it was damaged or removed, the source gives nothing,
/// so that the texture draws nothing rather than another picture. Nothing if the file cannot be written.
std::optional<Texture::Source> keep(const std::string& folder, const std::string& bytes);

/// Of the files that sources need now.
std::size_t bytesOnDisk();

/// For the start, before any picture: what a run that has ended kept serves no texture any more.
void removeLeftovers();

}  // namespace engine::kept_downloads
