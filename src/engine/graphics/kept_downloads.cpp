#include "engine/graphics/kept_downloads.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <filesystem>

#include <signal.h>
#include <unistd.h>

#include "engine/base/hash.h"
#include "engine/storage/files.h"

namespace engine::kept_downloads {
namespace {

std::atomic<std::size_t>& keptBytes() {
    static std::atomic<std::size_t> bytes = 0;
    return bytes;
}

/// One file, shared by the copies of its source. Whoever lets go of the last, on any thread, deletes it.
class KeptFile {
public:
    KeptFile(std::string path, std::size_t size, std::uint64_t hash)
        : path_(std::move(path)), size_(size), hash_(hash) {}
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;
    ~KeptFile() {
        files::remove(path_);
        keptBytes() -= size_;
    }

    /// Nothing if the file holds other bytes than were written.
    std::optional<Image> decode() const {
        const std::optional<std::string> bytes = files::read(path_);
        if (!bytes || bytes->size() != size_ || hash64(*bytes) != hash_) {
            return std::nullopt;
        }
        return Image::decode(*bytes);
    }

private:
    std::string path_;
    std::size_t size_;
    std::uint64_t hash_;
};

/// Unique in this run; the process id keeps two runs on one directory apart.
std::string newName() {
    static std::atomic<std::uint64_t> count = 0;
    return std::to_string(getpid()) + "-" + std::to_string(++count);
}

/// Whether the file named so belongs to another run that still goes on, on the same directory. This one has
/// kept nothing yet when it looks, so a file with its own process id is an earlier run's.
bool isOfAnotherLiveRun(const std::string& name) {
    pid_t owner = 0;
    const char* const end = name.data() + name.size();
    const auto [idEnd, error] = std::from_chars(name.data(), end, owner);
    if (error != std::errc() || idEnd == end || *idEnd != '-' || owner <= 0 || owner == getpid()) {
        return false;
    }
    return kill(owner, 0) == 0 || errno == EPERM;
}

}  // namespace

std::string folder() {
    return files::writableDirectory() + "kept_downloads/";
}

std::optional<Texture::Source> keep(const std::string& folder, const std::string& bytes) {
    if (keptBytes() += bytes.size(); keptBytes() > kMostBytes) {
        keptBytes() -= bytes.size();
        return std::nullopt;
    }
    const std::string path = folder + newName();
    if (!files::createDirectory(folder) || !files::write(path, bytes)) {
        keptBytes() -= bytes.size();
        return std::nullopt;
    }
    const auto file = std::make_shared<const KeptFile>(path, bytes.size(), hash64(bytes));
    return [file] { return file->decode(); };
}

std::size_t bytesOnDisk() {
    return keptBytes();
}

void removeLeftovers() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder(), ignored)) {
        if (entry.is_regular_file(ignored) && !entry.is_symlink(ignored) &&
            !isOfAnotherLiveRun(entry.path().filename())) {
            files::remove(entry.path());
        }
    }
}

}  // namespace engine::kept_downloads
