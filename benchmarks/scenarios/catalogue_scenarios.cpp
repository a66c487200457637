/*
 * Takes the running application through signing in, launching into the catalogue and flinging it,
 * and prints figures for the last two. Each scenario waits for a tile to show before it goes on.
 * The flings run their frames by hand instead of through the stage's loop, so that events and
 * updates can be timed apart from drawing.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "account/login_manager.h"
#include "catalogue/api_manager.h"
#include "core/scene_manager.h"
#include "driving.h"
#include "figures.h"
#include "scenarios.h"
#include "screens/serial_preview.h"
#include "ui/dynamic_loading_scroll_view.h"

namespace bench {
using namespace engine;
using namespace velunar;

namespace {

constexpr double kSettlingSeconds = 2;
constexpr double kComingToRestSeconds = 4;
constexpr double kIdleSeconds = 5;

constexpr std::chrono::microseconds kFrameInterval{16'667};
constexpr int kFlingCount = 30;
constexpr int kFramesPerFling = 40;
constexpr int kDraggedFrames = 5;
constexpr float kDragPerFrame = 100;  // points

bool showsTiles() {
    return findShown<SerialPreview>() != nullptr;
}

/// How long this thread has been ready to run while other programs had the processors.
double secondsKeptWaiting() {
    // The kernel gives nanoseconds, first those spent running, which are read only to get to the
    // second number, those spent waiting for a processor. If the file cannot be read, both stay 0
    // and nothing is taken off the clock.
    double runningNanoseconds = 0;
    double waitingNanoseconds = 0;
    std::ifstream("/proc/thread-self/schedstat") >> runningNanoseconds >> waitingNanoseconds;
    return waitingNanoseconds / 1e9;
}

/// Runs a frame, and gives the UI thread's work in milliseconds. Events and updates count by the clock, so
/// that waiting for the disk shows. Drawing counts by processor time, which leaves out the rasteriser.
double timeFrame(host::Host& host) {
    // If 10 ms pass and the thread waits 3 of them for a processor, this counts 7. Sleeping until
    // the disk answers is no such wait, and stays in.
    const auto ownClock = [] { return secondsOn(CLOCK_MONOTONIC) - secondsKeptWaiting(); };
    const double start = ownClock();
    host.handleEvents();
    Stage::get().update();
    const double updating = ownClock() - start;

    const double drawingStart = secondsOn(CLOCK_THREAD_CPUTIME_ID);
    Stage::get().draw();
    return 1000 * (updating + secondsOn(CLOCK_THREAD_CPUTIME_ID) - drawingStart);
}

/// A quick stroke upwards, after which the grid is left to coast.
void moveFinger(int frame) {
    // The scene's y grows upwards. Frame 0 presses at 100, frames 1 to 4 move on to 500, and frame
    // 5 releases at 600 - 100 = 500, where the finger already is. Frames 6 to 39 send nothing.
    const Vec2 point{visibleSize().width / 2, kDragPerFrame * static_cast<float>(frame + 1)};
    if (frame == 0) {
        pressAt(point);
    } else if (frame < kDraggedFrames) {
        moveTo(point);
    } else if (frame == kDraggedFrames) {
        releaseAt(point - Vec2{0, kDragPerFrame});
    }
}

std::vector<double> timeFlings(host::Host& host) {
    std::vector<double> milliseconds;
    for (int frame = 0; frame < kFlingCount * kFramesPerFling; ++frame) {
        // Counted from this frame's own start, so a slow frame puts off the later ones instead of
        // making them hurry to catch up. All 1,200 frames take about 20 seconds.
        const auto due = std::chrono::steady_clock::now() + kFrameInterval;
        moveFinger(frame % kFramesPerFling);
        milliseconds.push_back(timeFrame(host));
        std::this_thread::sleep_until(due);
    }
    return milliseconds;
}

}  // namespace

void signIn(host::Host& host) {
    const auto variable = [](const char* name) { return std::getenv(name) ? std::getenv(name) : ""; };
    runFor(host, kSettlingSeconds);
    // The callback loads the main screen. If no tile shows within 30 seconds, for whatever reason,
    // the wait below throws.
    ZudedeVuvorodLoginManager::getInstance()->startEmailLogin(
        variable("VELUNAR_SAMPLE_EMAIL"), variable("VELUNAR_SAMPLE_PASSWORD"),
        [] { SceneManager::loadScene(SceneType::Main); }, {});
    runUntil(host, "the catalogue", showsTiles);
    runFor(host, kSettlingSeconds);
}

void launchIntoCatalogue(host::Host& host) {
    // A tile can be in the scene before a frame has drawn it, so the stage must have no redraw
    // outstanding either.
    runUntil(host, "the catalogue", [] { return showsTiles() && !Stage::get().needsRedraw(); });
    // The time of day, which can be set against a moment noted outside this process.
    printFigure("first_frame_at", secondsOn(CLOCK_REALTIME));
    printFigure("titles", static_cast<double>(VelunarApiManager::getInstance()->previews.size()));
}

void flingCatalogue(host::Host& host) {
    runUntil(host, "the catalogue", showsTiles);
    runFor(host, kSettlingSeconds);
    const RefPtr grid(findShown<DynamicLoadingScrollView>());
    const std::size_t tilesBefore = grid->children().size();

    std::vector<double> milliseconds = timeFlings(host);
    // Asks for at least one new tile per fling on average: from 40 tiles, 70 or more. Otherwise
    // the times would largely be those of a grid at rest.
    if (!grid->isShown() || grid->children().size() < tilesBefore + kFlingCount) {
        throw std::runtime_error("the flings did not scroll the catalogue");
    }
    std::ranges::sort(milliseconds);
    printFigure("median_ms", milliseconds[milliseconds.size() / 2]);
    // Of 1,200 sorted times this is number 1188 counted from 0, with 11 after it.
    printFigure("p99_ms", milliseconds[milliseconds.size() * 99 / 100]);
    printFigure("tiles", static_cast<double>(grid->children().size()));

    // The last fling must have run out, or its frames would count as idle ones.
    runFor(host, kComingToRestSeconds);
    const Activity idle = measureFor(host, kIdleSeconds);
    printFigure("idle_share", idle.processorShare);
    printFigure("idle_fps", idle.framesPerSecond);
}

}  // namespace bench
