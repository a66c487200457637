/*
 * Performs a clip's script and leaves its video, audio, pieces, posters and line times on disk.
 * The lines are spoken first, then a Take lays pictures and sound on one timeline counted in
 * frames, which also fixes the times. Those times become the table that readLineTimes loads and
 * the cuts at which encode places key frames and repackage splits the video. Paths are relative to
 * the working directory.
 */
#include "sample_server/generator/filming.h"

#include <algorithm>
#include <span>

#include "sample_server/content/table.h"
#include "sample_server/generator/speech.h"
#include "sample_server/generator/tools.h"

namespace sample_server {
namespace {

/// Only mouths move, and the build pays for every frame.
constexpr int kFrameRate = 10;
// The sample rate must divide evenly by the frame rate, or the sound would drift from the picture.
constexpr std::size_t kSamplesPerFrame = kSampleRate / kFrameRate;
constexpr std::size_t kOpeningFrames = 10;
/// The speaker steps forward this long before a line, and its subtitle stays this long after it.
constexpr std::size_t kFramesAroundLine = 3;
constexpr int kOpenMouthLevel = 7000;

/// The pictures that a clip is cut from, in the order in which they are drawn.
enum Pose { Nobody, Left, LeftMouthOpen, Right, RightMouthOpen };

// Pictures and sound of one performance. After each hold, the sound is exactly as long as the
// frames.
struct Take {
    std::vector<Pose> frames;
    Samples sound;

    double seconds() const { return static_cast<double>(frames.size()) / kFrameRate; }

    void hold(Pose pose, std::size_t frameCount) {
        frames.insert(frames.end(), frameCount, pose);
        // Adds silence, and also fills up the last frame of speech: a recording of 2.5 frames
        // takes 3, and the next hold supplies the missing half. So say needs a hold before it, to
        // start on a frame boundary, and one after it.
        sound.resize(frames.size() * kSamplesPerFrame);
    }

    void say(const Samples& speech, Pose closed, Pose open) {
        sound.insert(sound.end(), speech.begin(), speech.end());
        for (std::span rest(speech); !rest.empty();) {
            const std::span heard = rest.first(std::min(kSamplesPerFrame, rest.size()));
            const bool isLoud = std::ranges::max(heard) > kOpenMouthLevel;
            // Every third frame keeps the mouth closed, so that it moves even through steadily
            // loud speech.
            frames.push_back(isLoud && frames.size() % 3 != 0 ? open : closed);
            rest = rest.subspan(heard.size());
        }
    }
};

/// A recording for each line.
std::vector<Samples> speakLines(const Clip& clip, const Content& content) {
    // Speaks the lines of one person together, in one voice, and uses `own` to put each recording
    // back at its line's index. This needs one recording per text, in the same order.
    std::vector<Samples> recordings(clip.lines.size());
    for (const std::string& person : {clip.leftPerson, clip.rightPerson}) {
        std::vector<std::size_t> own;
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < clip.lines.size(); ++i) {
            if (clip.lines[i].person == person) {
                own.push_back(i);
                texts.push_back(withoutTags(clip.lines[i].markup));
            }
        }
        std::vector<Samples> spoken = speak(texts, content.people.at(person).voice);
        for (std::size_t i = 0; i < own.size(); ++i) {
            recordings[own[i]] = std::move(spoken[i]);
        }
    }
    return recordings;
}

/// Lays the lines end to end, and notes their times in the clip.
Take perform(Clip& clip, const Content& content) {
    const std::vector<Samples> recordings = speakLines(clip, content);
    Take take;
    take.hold(Nobody, kOpeningFrames);
    for (std::size_t i = 0; i < clip.lines.size(); ++i) {
        Line& line = clip.lines[i];
        const bool isLeft = line.person == clip.leftPerson;
        const Pose pose = isLeft ? Left : Right;
        take.hold(pose, kFramesAroundLine - 1);
        // The opening takes 10 frames and the step forward 2, so the first line starts at 1.2 s.
        // One more frame, 20 of speech and 3 of holding bring its finish to frame 36, or 3.6 s.
        line.start = take.seconds();
        take.hold(pose, 1);
        take.say(recordings[i], pose, isLeft ? LeftMouthOpen : RightMouthOpen);
        take.hold(pose, kFramesAroundLine);
        line.finish = take.seconds();
    }
    // Rounds down to whole frames: a tail of 1.25 s gives 12.
    take.hold(Nobody, static_cast<std::size_t>(clip.tailSeconds * kFrameRate));
    return take;
}

void encode(const Take& take, const std::vector<std::string>& poses, const std::string& cuts,
            const std::string& path) {
    // The sound goes through a file because the frames already occupy standard input.
    const std::string sound = scratchPath();
    writeFile(sound, bytesOf(take.sound));
    std::vector<std::string_view> frames;
    frames.reserve(take.frames.size());
    for (const Pose pose : take.frames) {
        // The value of a Pose is its index in `poses`. The views avoid copying a raw picture for
        // each frame, so `poses` must live until the command ends.
        frames.push_back(poses[pose]);
    }
    runCommand(concat(kFfmpeg, "-f rawvideo -pix_fmt yuv420p -s ", kVideoWidth, 'x', kVideoHeight, " -r ",
                      kFrameRate, " -i - ", kSampleFormat, "-i ", sound,
                      " -c:v libx264 -threads 1 -preset ultrafast -qp 24 ",
                      "-colorspace smpte170m -force_key_frames ", cuts,
                      " -c:a aac -aac_coder fast -b:a 48k -movflags +faststart ", path),
               frames);
}

/// Everything that is a copy of the video's streams, or of a part of them.
void repackage(const Clip& clip, const std::string& cuts, const std::string& folder) {
    // Copied streams can be split cleanly only at key frames, which encode forces at these same
    // cuts. The first piece, line-0, runs from the start of the clip to the finish of the first
    // line. The tolerance of 0.05 s, half a frame, absorbs rounding in the times.
    const std::string hls =
        concat(" -c copy -f hls -hls_time 4 -hls_playlist_type vod ", folder, "/index.m3u8");
    runCommand(concat(
        kFfmpeg, "-i ", folder, "/video.mp4 -vn -c copy -movflags +faststart ", folder, "/audio.m4a",
        " -c copy -f segment -reset_timestamps 1 -segment_time_delta 0.05 -segment_times ", cuts,
        " -segment_format_options movflags=+faststart ", folder, "/line-%d.mp4", clip.isHls ? hls : ""));
}

}  // namespace

// Takes its own copy of the clip, because perform writes the times into it; it must run before the
// loop that reads them.
void film(Clip clip, const Content& content, const Artist& artist) {
    const Take take = perform(clip, content);
    std::string times;
    std::string cuts;
    for (const Line& line : clip.lines) {
        times += concat(line.start, " | ", line.finish, '\n');
        cuts += concat(cuts.empty() ? "" : ",", line.finish);
    }
    writeFile(concat("text/clips/", clip.name, ".times"), times);

    const std::string folder = "static/clips/" + clip.name;
    // The pictures must be added in the order of Pose: nobody, then for the left and the right
    // person a closed and an open mouth.
    std::vector<std::string> poses{artist.frame(clip, "", false)};
    std::vector<Picture> posters;
    for (const std::string& person : {clip.leftPerson, clip.rightPerson}) {
        poses.push_back(artist.frame(clip, person, false));
        poses.push_back(artist.frame(clip, person, true));
        // The last picture added is the one with the open mouth, so that is what the person's
        // poster shows.
        posters.push_back({concat(folder, '/', person, ".jpg"), poses.back()});
    }
    renderJpegs(posters);
    encode(take, renderFrames(poses), cuts, folder + "/video.mp4");
    repackage(clip, cuts, folder);
}

}  // namespace sample_server
