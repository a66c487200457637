/*
 * Gathers what the host has to know about the machine and the user from the environment, uname and
 * sysfs.
 */
#include "host/system_facts.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <sys/utsname.h>

#include "engine/storage/files.h"

namespace host {

std::string applicationVersion() {
    return VELUNAR_VERSION;
}

std::string environmentVariable(const char* name) {
    const char* const value = std::getenv(name);
    // getenv gives null for an unset variable, from which no string may be built. Callers cannot
    // tell an unset variable from an empty one.
    return value ? value : "";
}

std::string defaultDataDirectory() {
    // A relative XDG_DATA_HOME is ignored, just like an unset one. With HOME=/home/user the result
    // is then /home/user/.local/share/velunar.
    if (const std::string dataHome = environmentVariable("XDG_DATA_HOME"); dataHome.starts_with('/')) {
        return dataHome + "/velunar";
    }
    const std::string home = environmentVariable("HOME");
    return home.empty() ? "" : home + "/.local/share/velunar";
}

engine::DeviceInfo describeDevice(int dpi) {
    // Zeroed first, so that the fields read as empty strings if uname fails.
    utsname system{};
    uname(&system);
    return {.dpi = dpi,
            .model = std::string(system.sysname) + " " + system.machine,
            .systemVersion = system.release,
            .applicationVersion = applicationVersion()};
}

bool isOnWirelessNetwork() {
    namespace fs = std::filesystem;
    std::error_code error;
    // If the directory cannot be opened, the iterator equals the end and the answer is false. The
    // kernel ends operstate with a line break, hence "up\n".
    return std::ranges::any_of(fs::directory_iterator("/sys/class/net", error), [&](const fs::path& device) {
        return fs::exists(device / "wireless", error) && engine::files::read(device / "operstate") == "up\n";
    });
}

}  // namespace host
