#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include <benchmark/benchmark.h>

#include "catalogue/api_manager.h"
#include "core/deployment.h"
#include "core/image_cache.h"
#include "core/scene_manager.h"
#include "engine/base/ui_thread.h"
#include "engine/base/workers.h"
#include "engine/graphics/picture_loading.h"
#include "engine/graphics/texture_cache.h"
#include "engine/net/http_client.h"
#include "engine/scene/stage.h"
#include "engine/storage/files.h"
#include "sample_server/server.h"
#include "screens/main_scene.h"
#include "screens/poster.h"
#include "screens/search_scene.h"
#include "screens/title_grid.h"
#include "stage_setup.h"
#include "ui/node_utils.h"
#include "ui/sprite_url.h"

namespace bench {
using namespace engine;
using namespace velunar;
using namespace std::chrono_literals;

namespace {

constexpr int kSearchedTitles = 5000;

/// In milliseconds. On a busy machine the wall's time includes the waits for a processor.
struct FrameTime {
    double wall = 0;
    double processor = 0;
};

double millisecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

FrameTime timeSince(FrameTime start) {
    return {millisecondsOn(CLOCK_MONOTONIC) - start.wall,
            millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - start.processor};
}

/// Gives the time that `input` and the frame after it take on the UI thread.
FrameTime timeFrameInto(RenderTexture& target, const std::function<void()>& input) {
    const FrameTime start = timeSince({});
    input();
    Stage::get().update();
    Texture::startFrame();
    target.beginWithClear(kBlack);
    target.render(*Stage::get().runningScene());
    target.end();
    const FrameTime taken = timeSince(start);

    target.toImage();  // makes the driver work off its queue, as presenting a frame does
    return taken;
}

/// The catalogue screen over a sample server in this process, with an empty data directory.
class OpenCatalogue {
public:
    /// `hook` stands in front of the server from the first request on.
    /// `keptDirectory`, if given, is the data directory instead, which outlives the catalogue for the next
    /// run to find, with the server's port, on which the next run listens too: the stored pictures go by
    /// address.
    explicit OpenCatalogue(int titleCount, sample_server::Server::Hook hook = {},
                           std::string keptDirectory = {})
        : directory_(keptDirectory.empty() ? temporaryDirectory() : keptDirectory),
          isKept_(!keptDirectory.empty()),
          site_({.port = keptPort(), .titleCount = titleCount}) {
        site_.setHook(std::move(hook));
        if (isKept_) {
            std::ofstream(directory_ + "/port") << site_.port();
        }
        setenv("no_proxy", "*", 1);
        files::setWritableDirectory(directory_);
        setDeployment({.apiUrl = site_.apiUrl(), .staticUrl = site_.staticUrl()});
        VelunarApiManager::getInstance()->initManager();
        VelunarApiManager::getInstance()->current_filter.double_subs = false;

        emptyScene();
        target_ = screenStandIn();
        SceneManager::registerScreen<VelunarMainScene>(SceneType::Main);
        SceneManager::initBaseScene();
        SceneManager::loadScene(SceneType::Main);
        finishWork();
    }

    ~OpenCatalogue() {
        finishWork();
        SceneManager::popScene();
        emptyScene();
        if (!isKept_) {
            std::filesystem::remove_all(directory_);
        }
    }

    static TitleGrid& grid() {
        const Node::Children& nodes = SceneManager::getCurrLayer()->children();
        const auto isGrid = [](Node* node) { return dynamic_cast<TitleGrid*>(node) != nullptr; };
        return static_cast<TitleGrid&>(**std::ranges::find_if(nodes, isGrid));
    }

    FrameTime timeFrame(const std::function<void()>& input) { return timeFrameInto(*target_, input); }

    static void finishWork() {
        do {
            Stage::get().update();
        } while (UiThread::waitForTask(1ms) || !HttpClient::getInstance()->isIdle() || !Workers::isIdle());
    }

private:
    static std::string temporaryDirectory() {
        std::string directory = std::filesystem::temp_directory_path() / "velunar-benchmark-XXXXXX";
        return mkdtemp(directory.data());
    }

    int keptPort() const {
        int port = 0;
        if (isKept_) {
            std::filesystem::create_directories(directory_);
            std::ifstream(directory_ + "/port") >> port;
        }
        return port;
    }

    std::string directory_;
    bool isKept_;
    sample_server::Server site_;
    RefPtr<RenderTexture> target_;
};

/// Of the process's memory: "VmRSS:" for what it holds now, "VmHWM:" for the most that it held.
double residentMegabytes(const char* key = "VmRSS:") {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != key;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// From here on, the most that the process holds counts afresh.
void forgetMostResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void reportPercentiles(benchmark::State& state, std::vector<FrameTime> frames) {
    const auto percentile = [&](double FrameTime::*time, std::size_t percent) {
        std::ranges::sort(frames, {}, time);
        return frames[(frames.size() - 1) * percent / 100].*time;
    };
    state.counters["median_ms"] = percentile(&FrameTime::wall, 50);
    state.counters["p99_ms"] = percentile(&FrameTime::wall, 99);
    state.counters["p99_cpu_ms"] = percentile(&FrameTime::processor, 99);
}

/// Scrolls to the end as fast as the grid can follow, a tile to a frame, while every poster is downloaded and
/// stored. The budgets are 8 ms for 99 % of the frames and 300 MB. The memory includes
/// the server's and what earlier benchmarks have left, so run this one alone for that figure.
void ScrollThroughCatalogue(benchmark::State& state) {
    const auto titleCount = static_cast<int>(state.range(0));
    OpenCatalogue catalogue(titleCount);
    TitleGrid& grid = OpenCatalogue::grid();
    const double megabytesAtFirst = residentMegabytes();
    double mostMegabytes = 0;
    std::vector<FrameTime> frames;
    for ([[maybe_unused]] auto _ : state) {
        while (std::ssize(grid.children()) < titleCount) {
            frames.push_back(catalogue.timeFrame([&] { grid.scrollChildren(0, grid.height() / 3); }));
            mostMegabytes = std::max(mostMegabytes, residentMegabytes());
            // Frames come faster here than on a screen, where a poster has a whole one in which to arrive.
            if (!HttpClient::getInstance()->isIdle()) {
                UiThread::waitForTask(16ms);
            }
        }
    }
    reportPercentiles(state, frames);
    state.counters["first_MB"] = megabytesAtFirst;
    state.counters["most_MB"] = mostMegabytes;
}
BENCHMARK(ScrollThroughCatalogue)->Arg(2000)->Arg(5000)->Iterations(1)->Unit(benchmark::kSecond);

/// A photograph's poster at 2,000 × 3,000 pixels: soft light with fine grain, which a JPEG keeps in some
/// megabytes.
std::string largePoster() {
    constexpr int kWidth = 2000;
    constexpr int kHeight = 3000;
    Image image(kWidth, kHeight);
    std::mt19937 grain(kWidth);
    for (int y = 0; y < kHeight; ++y) {
        std::span<Color4B> row = image.row(y);
        for (int x = 0; x < kWidth; ++x) {
            const auto noise = static_cast<int>(grain() % 48);
            row[x] = {static_cast<std::uint8_t>(x / 10 + noise), static_cast<std::uint8_t>(y / 15 + noise),
                      static_cast<std::uint8_t>((x + y) / 25 + noise), 255};
        }
    }
    return image.encode(Image::Format::Jpeg);
}

/// The same scroll through the titles, to the end, and then frames until every poster is shown and stored:
/// the server's own posters of 300 × 450 pixels, or photographs' of 2,000 × 3,000 (`largePoster`) in their
/// place. Arguments: the number of titles; 1 for the large posters; 1 to read back from the disk what the
/// run before stored in VELUNAR_BENCH_DATA, which the run that stores keeps there. The budget for 100 large
/// posters is 500 MB; 60 large ones are to take at most 128 MB of textures and 64 MB of pixel work more than
/// small ones, arriving as well as read back.
void ScrollThroughPosters(benchmark::State& state) {
    const auto titleCount = static_cast<int>(state.range(0));
    const bool isLarge = state.range(1) == 1;
    const bool isStored = state.range(2) == 1;
    const char* kept = std::getenv("VELUNAR_BENCH_DATA");
    if (isStored && (!kept || !std::filesystem::exists(std::filesystem::path(kept) / "image_cache"))) {
        state.SkipWithError("VELUNAR_BENCH_DATA holds no posters that a run before stored");
        return;
    }
    const std::string poster = isLarge ? largePoster() : std::string();
    forgetMostResident();  // the making of the poster
    OpenCatalogue catalogue(
        titleCount,
        [&poster, isStored](const sample_server::Request& request,
                            const std::function<sample_server::Reply()>& answer) {
            if (!request.path.ends_with("poster_orig.jpg")) {
                return answer();
            }
            if (isStored) {
                std::fprintf(stderr, "a stored poster was downloaded: %s\n", request.path.c_str());
            }
            return poster.empty() ? answer()
                                  : sample_server::Reply{.body = poster, .contentType = "image/jpeg"};
        },
        kept ? kept : "");
    TitleGrid& grid = OpenCatalogue::grid();
    const double megabytesAtFirst = residentMegabytes();
    for ([[maybe_unused]] auto _ : state) {
        while (std::ssize(grid.children()) < titleCount) {
            catalogue.timeFrame([&] { grid.scrollChildren(0, grid.height() / 3); });
            if (!HttpClient::getInstance()->isIdle()) {
                UiThread::waitForTask(16ms);
            }
        }
        while (!HttpClient::getInstance()->isIdle() || !Workers::isIdle()) {
            catalogue.timeFrame([] {});
            UiThread::waitForTask(16ms);
        }
    }
    state.counters["first_MB"] = megabytesAtFirst;
    state.counters["last_MB"] = residentMegabytes();
    state.counters["poster_MB"] = static_cast<double>(poster.size()) / (1 << 20);
    state.counters["most_MB"] = residentMegabytes("VmHWM:");
}
BENCHMARK(ScrollThroughPosters)
    ->Args({100, 1, 0})
    ->Args({60, 0, 0})
    ->Args({60, 0, 1})
    ->Args({60, 1, 0})
    ->Args({60, 1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

/// As little compressible as a photograph's noise: at the largest side that the decoder takes, some 50 MB.
std::string noisyPicture(int side) {
    Image image(side, side);
    std::mt19937 noise(side);
    for (Color4B& pixel : image.pixels()) {
        const auto value = noise();
        pixel = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                 static_cast<std::uint8_t>(value >> 16), 255};
    }
    return image.encode(Image::Format::Png);
}

/// Soft gradients, which compress to a few hundred kilobytes, as drawings and plain backgrounds do.
std::string smoothPicture(int side) {
    Image image(side, side);
    for (int y = 0; y < side; ++y) {
        std::span<Color4B> row = image.row(y);
        for (int x = 0; x < side; ++x) {
            row[x] = {static_cast<std::uint8_t>(x / 16), static_cast<std::uint8_t>(y / 16),
                      static_cast<std::uint8_t>((x + y) / 32), 255};
        }
    }
    return image.encode(Image::Format::Png);
}

/// A server of pictures by path, and an empty data directory, for as long as it lives.
class PictureSite {
public:
    explicit PictureSite(std::map<std::string, std::string> pictures)
        : pictures_(std::move(pictures)), site_({}) {
        site_.setHook([this](const sample_server::Request& request,
                             const std::function<sample_server::Reply()>& answer) {
            const auto picture = pictures_.find(request.path);
            return picture != pictures_.end()
                       ? sample_server::Reply{.body = picture->second, .contentType = "image/png"}
                       : answer();
        });
        setenv("no_proxy", "*", 1);
        files::setWritableDirectory(mkdtemp(directory_.data()));
    }
    PictureSite(const PictureSite&) = delete;
    PictureSite& operator=(const PictureSite&) = delete;
    ~PictureSite() { std::filesystem::remove_all(directory_); }

    std::string url(const std::string& path) const { return site_.staticUrl() + path; }

private:
    const std::map<std::string, std::string> pictures_;
    std::string directory_ = std::filesystem::temp_directory_path() / "velunar-benchmark-XXXXXX";
    sample_server::Server site_;
};

/// An episode's thumbnail of 4,096 × 4,096 pixels comes from the server and is stored, and then comes from
/// the disk, while frames follow one another as on a screen: a smooth picture for 0, a noisy one for 1. The
/// budget is 8 ms for the longest frame.
void FrameWhileALargePictureArrives(benchmark::State& state) {
    constexpr int kSide = 4096;
    const std::string picture = state.range(0) == 0 ? smoothPicture(kSide) : noisyPicture(kSide);
    PictureSite site({{"/large.png", picture}});
    const std::string url = site.url("/large.png");
    Node& scene = emptyScene();
    const RefPtr<RenderTexture> target = screenStandIn();

    std::vector<FrameTime> frames;
    const auto showPicture = [&] {
        Sprite* placeholder = nullptr;
        frames.push_back(timeFrameInto(*target, [&] {
            placeholder = scene.addChild(NodeUtils::getSpriteFromURL(url, {400, 300}));
            placeholder->setPosition(visibleSize().center());
        }));
        while (!placeholder->childByName("downloaded_sprite") || !Workers::isIdle()) {
            frames.push_back(timeFrameInto(*target, [] {}));
            UiThread::waitForTask(16ms);
        }
        placeholder->removeFromParent();
    };
    for ([[maybe_unused]] auto _ : state) {
        showPicture();  // downloaded, decoded, stored
        TextureCache::get().remove(url);
        showPicture();  // from the disk
    }
    state.counters["bytes_MB"] = static_cast<double>(picture.size()) / (1 << 20);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["longest_ms"] = std::ranges::max(frames, {}, &FrameTime::wall).wall;
    state.counters["longest_cpu_ms"] = std::ranges::max(frames, {}, &FrameTime::processor).processor;
}
BENCHMARK(FrameWhileALargePictureArrives)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

/// From asking for a picture of 40 × 40 pixels at a stored address to the frame that shows it, in
/// milliseconds, with frames following one another as on a screen: alone for 0, and for 1 while a noisy
/// picture of 4,096 × 4,096 pixels that has just been shown is being stored.
void SmallPictureWhileALargeOneIsStored(benchmark::State& state) {
    const bool isAnotherStored = state.range(0) == 1;
    PictureSite site({{"/large.png", isAnotherStored ? noisyPicture(4096) : std::string()},
                      {"/small.png", smoothPicture(40)}});
    Node& scene = emptyScene();
    const RefPtr<RenderTexture> target = screenStandIn();
    const auto show = [&](const std::string& path, Size place) {
        Node* placeholder = scene.addChild(NodeUtils::getSpriteFromURL(site.url(path), place));
        while (!placeholder->childByName("downloaded_sprite")) {
            timeFrameInto(*target, [] {});
            UiThread::waitForTask(16ms);
        }
    };
    double delay = 0;
    for ([[maybe_unused]] auto _ : state) {
        if (isAnotherStored) {
            show("/large.png", {100, 100});
        }
        const double start = millisecondsOn(CLOCK_MONOTONIC);
        show("/small.png", {40, 40});
        delay = millisecondsOn(CLOCK_MONOTONIC) - start;
        while (!Workers::isIdle()) {
            UiThread::waitForTask(16ms);
            Stage::get().update();
        }
    }
    state.counters["delay_ms"] = delay;
}
BENCHMARK(SmallPictureWhileALargeOneIsStored)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

/// Gives the frames on the UI thread from the one that `start` changes to the first after which `isDone`
/// holds and no worker is busy, as on a screen.
std::vector<FrameTime> framesUntil(RenderTexture& target, const std::function<void()>& start,
                                   const std::function<bool()>& isDone) {
    std::vector<FrameTime> frames{timeFrameInto(target, start)};
    while (!isDone() || !Workers::isIdle()) {
        UiThread::waitForTask(16ms);
        frames.push_back(timeFrameInto(target, [] {}));
    }
    return frames;
}

void reportLongest(benchmark::State& state, const std::vector<FrameTime>& frames) {
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["longest_ms"] = std::ranges::max(frames, {}, &FrameTime::wall).wall;
    state.counters["longest_cpu_ms"] = std::ranges::max(frames, {}, &FrameTime::processor).processor;
}

/// A tile's poster of 4,096 × 4,096 pixels that an earlier run stored, shown after a restart. The budget is
/// 8 ms for the longest frame.
void FrameWhileAStoredPosterIsReadBack(benchmark::State& state) {
    std::string directory = std::filesystem::temp_directory_path() / "velunar-benchmark-XXXXXX";
    files::setWritableDirectory(mkdtemp(directory.data()));
    const std::string url = "http://127.0.0.1:9/poster.png";  // never asked: the file is there
    files::createDirectory(files::writableDirectory() + "image_cache");
    files::write(ImageCache::getImagePath(url), smoothPicture(4096));
    Node& scene = emptyScene();
    const RefPtr<RenderTexture> target = screenStandIn();
    std::vector<FrameTime> frames;
    for ([[maybe_unused]] auto _ : state) {
        SpriteUrl* picture = nullptr;
        frames = framesUntil(
            *target,
            [&] {
                Node* poster = scene.addChild(Poster::create(url, 300));
                picture = static_cast<SpriteUrl*>(poster->children().front().get());
            },
            [&] { return picture->isLoaded(); });
    }
    std::filesystem::remove_all(directory);
    reportLongest(state, frames);
}
BENCHMARK(FrameWhileAStoredPosterIsReadBack)->Iterations(1)->Unit(benchmark::kSecond);

/// Whether no texture wants another frame: where the UI thread puts a large picture in place itself, it goes
/// there over several frames, and it is given back over several.
bool isSettled() {
    return !Texture::takeFrameWanted();
}

/// A still of 4,096 × 4,096 pixels that arrived, shown at a tenth of its size once all of it is in place.
Sprite* showArrivedStill(Node& scene, RenderTexture& target) {
    RefPtr<Texture> still;
    decodePicture(smoothPicture(4096), [&still](DecodedPicture picture) { still = picture.texture; });
    while (!still) {
        UiThread::waitForTask(16ms);
        Stage::get().update();
    }
    Sprite* sprite = scene.addChild(Sprite::create(still));
    sprite->setScale(0.1F);
    sprite->setPosition(visibleSize().center());
    framesUntil(
        target, [] {}, isSettled);
    return sprite;
}

/// A still of 4,096 × 4,096 pixels, shown whole, gives up its pixels to other pictures while it is out of
/// sight, and is shown again. The budget is 8 ms for the longest frame.
void FrameWhileALargePictureRebuilds(benchmark::State& state) {
    Node& scene = emptyScene();
    const RefPtr<RenderTexture> target = screenStandIn();
    Sprite* sprite = showArrivedStill(scene, *target);
    std::vector<FrameTime> frames;
    for ([[maybe_unused]] auto _ : state) {
        sprite->setVisible(false);
        timeFrameInto(*target, [] {});
        std::vector<RefPtr<Texture>> others(Texture::kBudgetBytes / (std::size_t{4} * 2048 * 2048));
        std::ranges::generate(others, [] { return Texture::fromSource([] { return Image(2048, 2048); }); });
        timeFrameInto(*target, [] {});
        // Drawing it again sets a worker to make its pixels, and they are back once no worker is busy and
        // no band is left to fill.
        frames = framesUntil(
            *target, [&] { sprite->setVisible(true); }, isSettled);
    }
    reportLongest(state, frames);
}
BENCHMARK(FrameWhileALargePictureRebuilds)->Iterations(1)->Unit(benchmark::kSecond);

/// A still of 4,096 × 4,096 pixels that arrived and was shown is let go of, as the screen that showed it
/// closes. The budget is 8 ms for the longest frame.
void FrameWhileALargePictureIsLetGo(benchmark::State& state) {
    Node& scene = emptyScene();
    const RefPtr<RenderTexture> target = screenStandIn();
    const auto letGoOf = [&scene, &target] {
        Sprite* sprite = showArrivedStill(scene, *target);
        return framesUntil(
            *target, [sprite] { sprite->removeFromParent(); }, isSettled);
    };
    // The driver builds its code for the draw that makes it let go of the texture that it drew last, some 8
    // ms, the first time it sees it.
    letGoOf();
    std::vector<FrameTime> frames;
    for ([[maybe_unused]] auto _ : state) {
        frames = letGoOf();
    }
    reportLongest(state, frames);
}
BENCHMARK(FrameWhileALargePictureIsLetGo)->Iterations(1)->Unit(benchmark::kSecond);

/// From the key to the frame with the result, for each letter of a query whose first matches nearly every
/// title. The budget is one frame, 16.7 ms.
void KeystrokeInSearch(benchmark::State& state) {
    OpenCatalogue catalogue(kSearchedTitles);
    auto* search = makeAndInit<VelunarSearchScene>();
    SceneManager::showSceneFromBottom(search, SceneManager::kBottomScreenZ);
    search->stopAllActions();
    search->setY(0);

    const std::string query = "e last";
    std::vector<FrameTime> frames;
    for ([[maybe_unused]] auto _ : state) {
        const std::string typed = query.substr(0, 1 + frames.size() % query.size());
        frames.push_back(catalogue.timeFrame([&] { search->showSearchedVelunar(typed); }));
        state.SetIterationTime(frames.back().wall / 1000);
        OpenCatalogue::finishWork();
    }
    reportPercentiles(state, frames);
}
BENCHMARK(KeystrokeInSearch)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The matching alone. The reference prepares the names anew for every key.
void MatchTitles(benchmark::State& state, bool isPreparedOnce) {
    const OpenCatalogue catalogue(kSearchedTitles);
    const std::vector<PreviewInfo>& titles = VelunarApiManager::getInstance()->previews;
    TitleSearch search(titles);
    for ([[maybe_unused]] auto _ : state) {
        if (!isPreparedOnce) {
            search = TitleSearch(titles);
        }
        benchmark::DoNotOptimize(search.find("ноч"));
    }
}
BENCHMARK_CAPTURE(MatchTitles, PreparedOnce, true)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MatchTitles, PreparedForEveryKey, false)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
