/*
 * Runs shell commands through pipes and renders SVG with ffmpeg. startCommand() and awaitCommand()
 * enclose each run and turn a failed exit into an exception. Both renderers write their drawings
 * to a numbered scratch folder for a single ffmpeg run, then find each result by its position.
 */
#include "sample_server/generator/tools.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fcntl.h>

#include "sample_server/content/table.h"

namespace sample_server {
namespace {

/// Most of a video frame, where the default would wake the reader twenty times for each.
constexpr int kPipeSize = 1 << 20;

FILE* startCommand(const std::string& command, const char* mode) {
    FILE* pipe = popen(command.c_str(), mode);
    if (pipe == nullptr) {
        throw std::runtime_error("cannot start " + command);
    }
    // Affects only speed: if the system refuses the size, the pipe keeps the one it has.
    fcntl(fileno(pipe), F_SETPIPE_SZ, kPipeSize);
    return pipe;
}

void awaitCommand(FILE* pipe, const std::string& command) {
    if (pclose(pipe) != 0) {
        throw std::runtime_error("failed: " + command);
    }
}

void makeParentOf(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
}

/// The start of an ffmpeg command that reads the drawings in order. Starting ffmpeg takes longer than drawing
/// a picture, so one run draws many.
std::string commandDrawing(const std::vector<std::string>& svgs) {
    const std::string folder = scratchPath();
    for (std::size_t i = 0; i < svgs.size(); ++i) {
        writeFile(concat(folder, '/', i, ".svg"), svgs[i]);
    }
    return concat(kFfmpeg, "-nostdin -f image2 -c:v librsvg -i ", folder, "/%d.svg -threads 1 ");
}

}  // namespace

void writeFile(const std::string& path, std::string_view bytes) {
    makeParentOf(path);
    // Without the flush, bytes could wait for the destructor, which reports no failure.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + path);
    }
}

void runCommand(const std::string& command, const std::vector<std::string_view>& input) {
    // The "e" closes this end of the pipe in programs that other threads start. If one of them
    // kept it open, this command would not see the end of its input.
    FILE* pipe = startCommand(command, "we");
    for (const std::string_view chunk : input) {
        std::fwrite(chunk.data(), 1, chunk.size(), pipe);
    }
    awaitCommand(pipe, command);
}

std::string outputOf(const std::string& command) {
    FILE* pipe = startCommand(command, "re");
    std::string output;
    std::array<char, 65536> buffer;
    // Reads to the end before waiting, since a command blocked on a full pipe would not exit.
    while (const std::size_t size = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        output.append(buffer.data(), size);
    }
    awaitCommand(pipe, command);
    return output;
}

std::string scratchPath() {
    // Atomic because jobs on several threads ask for paths. Only the name is made here, not the
    // file or folder.
    static std::atomic<int> count;
    return concat("scratch/", ++count);
}

void renderJpegs(const std::vector<Picture>& pictures) {
    std::vector<std::string> svgs;
    svgs.reserve(pictures.size());
    for (const Picture& picture : pictures) {
        svgs.push_back(picture.svg);
    }
    const std::string prefix = scratchPath();
    // ffmpeg numbers its output from 1 unless told otherwise, and the loop below counts from 0.
    runCommand(concat(commandDrawing(svgs), "-pix_fmt yuvj444p -q:v 3 -start_number 0 ", prefix, "-%d.jpg"));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        makeParentOf(pictures[i].path);
        std::filesystem::rename(concat(prefix, '-', i, ".jpg"), pictures[i].path);
    }
}

std::vector<std::string> renderFrames(const std::vector<std::string>& svgs) {
    const std::string all = outputOf(commandDrawing(svgs) + "-pix_fmt yuv420p -f rawvideo -");
    // The frames follow each other without separators, so they must be equal in size: three of
    // 1280 by 720 are 4147200 bytes, 1382400 each. There must be at least one picture, or this
    // divides by zero.
    const std::size_t size = all.size() / svgs.size();
    std::vector<std::string> frames;
    for (std::size_t i = 0; i < svgs.size(); ++i) {
        frames.push_back(all.substr(i * size, size));
    }
    return frames;
}

}  // namespace sample_server
