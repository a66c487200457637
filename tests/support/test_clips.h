#pragma once

#include <array>
#include <cstdlib>
#include <string>

#include "engine/base/color.h"
#include "engine/storage/files.h"

namespace test {

/// Holds "tone.mp3", of one second, and a clip of 320 by 180 as "clip.mp4" and as "clip.m3u8" with the
/// segments "clip0.ts" to "clip2.ts". The clip has a white band along its top and a key frame every other
/// second.
inline std::string clipDirectory() {
    return engine::files::programDirectory() + "test_clips/";
}

/// The clip's colour in each of its seconds.
inline constexpr std::array<engine::Color3B, 6> kClipColors{
    {{255, 0, 0}, {0, 255, 0}, {255, 255, 0}, {0, 0, 255}, {255, 0, 255}, {0, 255, 255}}};

/// Allows for what compression does to a colour.
inline bool looksLike(engine::Color3B a, engine::Color3B b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 30;
}

}  // namespace test
