#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

/// The package's assets and the writable directory. A relative path names an asset; an absolute one is
/// used as it stands. Nothing here throws.
namespace engine::files {

/// The folder of the running program, ending in "/".
std::string programDirectory();

/// Ends in "/". It is "assets/" beside the program.
const std::string& assetDirectory();

/// Ends in "/".
const std::string& writableDirectory();

/// Makes the directory, private to the user, if it is missing. False if it cannot be written to.
bool setWritableDirectory(const std::string& path);

std::string fullPath(const std::string& path);

/// True for a file, false for a directory.
bool exists(const std::string& path);

/// Nothing if the file is missing or cannot be read to its end.
std::optional<std::string> read(const std::string& path);

/// Replaces the file in one step, so that a crash or a full disk keeps the old content. The file has
/// mode 0600. Any thread may call it.
bool write(const std::string& path, std::string_view bytes);

/// Deletes what writes that were killed halfway left in `directory` and the folders below it, if it is older
/// than `age` and so cannot belong to a write that is still under way. Gives how many files went.
int removeUnfinishedWrites(const std::string& directory, std::chrono::seconds age);

/// True if the file is gone afterwards.
bool remove(const std::string& path);

/// Replaces a file that is already at `to`.
bool rename(const std::string& from, const std::string& to);

/// Makes the directory and those above it. True if it is there afterwards.
bool createDirectory(const std::string& path);

}  // namespace engine::files
