#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/media/media_source.h"

struct mpv_handle;

namespace engine {

struct MpvSetup {
    MediaSource source;
    double startSeconds = 0;
    bool wantsPicture = true;
    bool isSilent = false;
    /// Empty for the system's authorities.
    std::string caFile;
};

/// A paused mpv core that can reach nothing but its source: no user configuration, scripts, helper programs
/// or other protocols, and TLS verified. Every call may block.
class MpvHandle {
public:
    /// Nothing if mpv cannot be had on these terms.
    static std::optional<MpvHandle> create(const MpvSetup& setup);

    mpv_handle* get() const { return handle_.get(); }

    bool load(const MediaSource& source);
    bool seek(double seconds);

    bool flag(const char* property) const;
    std::optional<double> number(const char* property) const;
    void setFlag(const char* property, bool value);
    void setNumber(const char* property, double value);

private:
    MpvHandle();

    std::unique_ptr<mpv_handle, void (*)(mpv_handle*)> handle_;
};

}  // namespace engine
