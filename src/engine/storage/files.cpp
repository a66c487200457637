/*
 * Reads and replaces whole files and reports failure through return values. Relative paths are put
 * under the asset directory by `fullPath`. A write fills a temporary file in the target's folder
 * and renames it over the target, so a write killed in between leaves a file that
 * `removeUnfinishedWrites` knows by its name. The writable directory is shared state that
 * `setWritableDirectory` has to fill before `writableDirectory` is of use.
 */
#include "engine/storage/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/immortal.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

/// What `write` names its temporary file: this, then six characters of `mkostemp`.
constexpr std::string_view kUnfinishedPrefix = ".unfinished-";
// 12 + 6 = 18 characters. A longer or shorter name with the same beginning is not taken for a
// leftover.
constexpr std::size_t kUnfinishedNameLength = kUnfinishedPrefix.size() + 6;

bool isUnfinishedWrite(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename();
    std::error_code error;
    // `is_regular_file` follows links, so a link to a regular file has to be ruled out separately.
    return name.size() == kUnfinishedNameLength && name.starts_with(kUnfinishedPrefix) &&
           entry.is_regular_file(error) && !entry.is_symlink(error);
}

std::string& writablePath() {
    static Immortal<std::string> path;
    return *path;
}

// Owns an open file and closes it at the end of the scope. It cannot be copied, as two copies
// would close the same number twice. The negative result of a failed open may be held too and is
// not closed.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) {
            close(descriptor_);
        }
    }

    bool isOpen() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

bool writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take fewer bytes than it was offered, so the loop goes on with the rest. A
        // call broken off by a signal is repeated.
        const ssize_t written = TEMP_FAILURE_RETRY(::write(file.get(), bytes.data(), bytes.size()));
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::string programDirectory() {
    std::error_code error;
    // For "/opt/game/run" this gives "/opt/game/". If the link cannot be read, the result is just
    // "/".
    return fs::read_symlink("/proc/self/exe", error).parent_path().string() + "/";
}

const std::string& assetDirectory() {
    static const std::string path = programDirectory() + "assets/";
    return path;
}

const std::string& writableDirectory() {
    return writablePath();
}

bool setWritableDirectory(const std::string& path) {
    std::error_code error;
    // A relative path is counted from the current directory here, not from the assets. Appending
    // an empty part adds the closing slash: "save/../data" in "/home" becomes "/home/data/".
    const fs::path directory = (fs::absolute(path, error) / "").lexically_normal();
    if (error) {
        return false;
    }
    // Only a directory made by this call gets its permissions narrowed; one that was there keeps
    // its own.
    if (!fs::exists(directory, error) && createDirectory(directory)) {
        fs::permissions(directory, fs::perms::owner_all, error);
    }
    // Creating files in a directory takes both the right to write and the right to enter it. On
    // failure the earlier setting stays.
    if (!fs::is_directory(directory, error) || access(directory.c_str(), W_OK | X_OK) != 0) {
        return false;
    }
    writablePath() = directory;
    return true;
}

std::string fullPath(const std::string& path) {
    return path.starts_with('/') ? path : assetDirectory() + path;
}

bool exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(fullPath(path), error);
}

std::optional<std::string> read(const std::string& path) {
    const Descriptor file(open(fullPath(path).c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!file.isOpen() || fstat(file.get(), &status) != 0) {
        return std::nullopt;
    }
    std::string bytes;
    // The size only reserves memory. Reading goes on to the actual end, so a file that grows
    // meanwhile or reports no size is still read whole.
    bytes.reserve(S_ISREG(status.st_mode) ? status.st_size : 0);
    std::array<char, 65536> block;
    while (true) {
        const ssize_t count = TEMP_FAILURE_RETRY(::read(file.get(), block.data(), block.size()));
        // Zero means the end of the file; a negative count is an error, and what was read so far
        // is thrown away.
        if (count <= 0) {
            return count == 0 ? std::optional(std::move(bytes)) : std::nullopt;
        }
        bytes.append(block.data(), count);
    }
}

bool write(const std::string& path, std::string_view bytes) {
    const std::string target = fullPath(path);
    // The temporary file is in the target's own folder because a rename cannot cross file systems.
    // `mkostemp` writes the final name over the six X in place.
    std::string temporary = fs::path(target).replace_filename(std::string(kUnfinishedPrefix) + "XXXXXX");
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.isOpen()) {
        return false;
    }
    // The bytes must reach the disk before the rename; otherwise a crash could leave the target's
    // name on incomplete content.
    if (writeAll(file, bytes) && fsync(file.get()) == 0 && rename(temporary, target)) {
        return true;
    }
    unlink(temporary.c_str());
    return false;
}

int removeUnfinishedWrites(const std::string& directory, std::chrono::seconds age) {
    const auto latest = fs::file_time_type::clock::now() - age;
    int removed = 0;
    std::error_code error;
    // Links are not followed, so nothing outside `directory` is looked at; what cannot be read is passed by.
    fs::recursive_directory_iterator entries(fullPath(directory),
                                             fs::directory_options::skip_permission_denied, error);
    for (; !error && entries != fs::recursive_directory_iterator(); entries.increment(error)) {
        // An error of the walk ends it, while an error on one file, kept apart here, only leaves
        // that file where it is.
        std::error_code failed;
        if (!isUnfinishedWrite(*entries)) {
            continue;
        }
        const auto written = entries->last_write_time(failed);
        if (!failed && written < latest && fs::remove(entries->path(), failed)) {
            ++removed;
        }
    }
    return removed;
}

bool remove(const std::string& path) {
    // A file that was not there counts as removed.
    return unlink(fullPath(path).c_str()) == 0 || errno == ENOENT;
}

bool rename(const std::string& from, const std::string& to) {
    return std::rename(fullPath(from).c_str(), fullPath(to).c_str()) == 0;
}

bool createDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(fullPath(path), error);
    // `create_directories` reports false for a directory that exists already, so the outcome is
    // looked up instead. A plain file of that name gives false.
    return fs::is_directory(fullPath(path), error);
}

}  // namespace engine::files
