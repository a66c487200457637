#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sample_server/content/content.h"

namespace sample_server {

constexpr int kSampleRate = 22050;
/// What ffmpeg must be told before an input of samples.
constexpr const char* kSampleFormat = "-f s16le -ar 22050 -ac 1 ";

using Samples = std::vector<std::int16_t>;

std::string_view bytesOf(const Samples& samples);

/// One recording for each text, without silence at its ends.
std::vector<Samples> speak(const std::vector<std::string>& texts, const std::string& voice);

/// Writes the base form of each word as `folder`/POSITION.mp3.
void recordWords(const std::vector<Word>& words, const std::string& voice, const std::string& folder);

}  // namespace sample_server
