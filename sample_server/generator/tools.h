#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The programs that do the generator's work. Paths are relative to the output folder, which is the current
/// directory. Whatever fails throws std::runtime_error.
namespace sample_server {

constexpr const char* kFfmpeg = "ffmpeg -v error -y -filter_threads 1 -threads 1 ";

/// Makes the folders above the file as well.
void writeFile(const std::string& path, std::string_view bytes);

/// Runs a shell command, giving it the chunks as its input.
void runCommand(const std::string& command, const std::vector<std::string_view>& input = {});

std::string outputOf(const std::string& command);

/// A path in the scratch folder that nothing else uses.
std::string scratchPath();

struct Picture {
    std::string path;
    std::string svg;
};

/// The pictures must be of one size.
void renderJpegs(const std::vector<Picture>& pictures);

/// Each picture as a raw yuv420p frame. They must be of one size.
std::vector<std::string> renderFrames(const std::vector<std::string>& svgs);

}  // namespace sample_server
