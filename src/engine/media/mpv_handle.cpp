#include "engine/media/mpv_handle.h"

#include <cstdlib>
#include <mutex>
#include <vector>

#include <mpv/client.h>
#include <unistd.h>

extern "C" {
#include <libavutil/log.h>
}

#include "engine/base/log.h"
#include "engine/media/player_requests.h"
#include "engine/net/url.h"

namespace engine {
namespace {

struct Option {
    const char* name;
    std::string value;
};

/// In order of preference. mpv's own list includes SDL, which belongs to the UI thread; and PipeWire and ALSA
/// fill the log with complaints when they are tried in vain.
std::string soundOutputs() {
    const auto isPresent = [](const std::string& path) { return access(path.c_str(), F_OK) == 0; };
    const char* const runtimeDirectory = std::getenv("XDG_RUNTIME_DIR");
    const bool hasPipeWire = runtimeDirectory && isPresent(std::string(runtimeDirectory) + "/pipewire-0");
    return std::string("pulse,") + (hasPipeWire ? "pipewire," : "") + (isPresent("/dev/snd") ? "alsa," : "") +
           "null";
}

/// A clip on https fetches nothing in the clear: its play list may name no plain http address, and as ffmpeg
/// cannot be told to follow a redirect only to https, neither the clip nor what its play list names follows
/// any. The session has followed those of the clip's own address already, with a client that can. Nor may
/// the list name ffmpeg's proxy protocol, which would carry a segment from any port in the clear; so an https
/// clip goes through no proxy.
std::string networkRules(const MediaSource& source) {
    return hasScheme(source.location(), "https") ? "protocol_whitelist=[https,tcp,tls,crypto],max_redirects=0"
                                                 : "protocol_whitelist=[http,https,httpproxy,tcp,tls,crypto]";
}

std::vector<Option> confinement(const MpvSetup& setup) {
    const std::string rules = networkRules(setup.source);
    return {
        {"config", "no"},
        {"load-scripts", "no"},
        {"ytdl", "no"},
        {"osc", "no"},
        {"load-stats-overlay", "no"},
        {"load-osd-console", "no"},
        {"load-auto-profiles", "no"},
        {"autoload-files", "no"},
        {"tls-verify", "yes"},
        {"tls-ca-file", setup.caFile},
        // mpv's own readers would follow play lists and edit lists to other sources.
        {"demuxer", "lavf"},
        // HLS has to name further addresses; a downloaded file has no business naming any.
        {"access-references", setup.source.isFile() ? "no" : "yes"},
        {"stream-lavf-o", rules},
        // These also reach what a play list names.
        {"demuxer-lavf-o", rules + ",format_whitelist=[mov,hls,mpegts,matroska,mp3,aac,ogg,wav,flac]"},
    };
}

std::vector<Option> behaviour(const MpvSetup& setup) {
    return {
        {"pause", "yes"},
        {"start", std::to_string(setup.startSeconds)},
        {"keep-open", "always"},
        {"keep-open-pause", "no"},
        // Otherwise the end is announced while the last of the sound is still on its way out.
        {"gapless-audio", "no"},
        {"hr-seek", "yes"},
        {"network-timeout", "30"},
        {"user-agent", kPlayerUserAgent},
        {"demuxer-max-bytes", setup.wantsPicture ? "48MiB" : "4MiB"},
        {"demuxer-max-back-bytes", setup.wantsPicture ? "16MiB" : "4MiB"},
        {"ao", setup.isSilent ? "null" : soundOutputs()},
        {"vo", setup.wantsPicture ? "libmpv" : "null"},
        {"vid", setup.wantsPicture ? "auto" : "no"},
        {"sid", "no"},
        {"osd-level", "0"},
        {"keepaspect", "no"},
        {"profile", "sw-fast"},
    };
}

bool setOptions(mpv_handle* handle, const std::vector<Option>& options) {
    for (const auto& [name, value] : options) {
        if (const int error = mpv_set_option_string(handle, name, value.c_str()); error < 0) {
            logWarning("media: mpv does not take the option %s: %s", name, mpv_error_string(error));
            return false;
        }
    }
    return true;
}

}  // namespace

MpvHandle::MpvHandle() : handle_(mpv_create(), mpv_terminate_destroy) {}

std::optional<MpvHandle> MpvHandle::create(const MpvSetup& setup) {
    // Only the oldest player catches the decoders' chatter. Once it has gone, the others would print the
    // address of every piece of their streams.
    static std::once_flag hushed;
    std::call_once(hushed, av_log_set_level, AV_LOG_QUIET);

    MpvHandle mpv;
    if (mpv.get() && setOptions(mpv.get(), confinement(setup)) && setOptions(mpv.get(), behaviour(setup)) &&
        mpv_initialize(mpv.get()) >= 0) {
        return mpv;
    }
    return std::nullopt;
}

bool MpvHandle::load(const MediaSource& source) {
    const char* command[] = {"loadfile", source.location().c_str(), nullptr};
    return mpv_command(get(), command) >= 0;
}

bool MpvHandle::seek(double seconds) {
    const std::string target = std::to_string(seconds);
    const char* command[] = {"seek", target.c_str(), "absolute+exact", nullptr};
    return flag("seekable") && mpv_command(get(), command) >= 0;
}

bool MpvHandle::flag(const char* property) const {
    int value = 0;
    return mpv_get_property(get(), property, MPV_FORMAT_FLAG, &value) >= 0 && value != 0;
}

std::optional<double> MpvHandle::number(const char* property) const {
    double value = 0;
    return mpv_get_property(get(), property, MPV_FORMAT_DOUBLE, &value) >= 0 ? std::optional(value)
                                                                             : std::nullopt;
}

void MpvHandle::setFlag(const char* property, bool value) {
    int flag = value;
    mpv_set_property(get(), property, MPV_FORMAT_FLAG, &flag);
}

void MpvHandle::setNumber(const char* property, double value) {
    mpv_set_property(get(), property, MPV_FORMAT_DOUBLE, &value);
}

}  // namespace engine
