#include <algorithm>

#include <benchmark/benchmark.h>

#include "engine/graphics/picture_loading.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "figures.h"
#include "stage_setup.h"

namespace bench {
using namespace engine;

namespace {

constexpr int kSpriteCount = 2000;

RefPtr<Texture> opaqueTexture(int side) {
    return Texture::fromSource([side] {
        Image image(side, side);
        image.dropAlpha();
        return image;
    });
}

/// Small sprites that take turns among `textureCount` textures.
Node& addSprites(int textureCount) {
    Node& group = *emptyScene().addChild(Node::create());
    std::vector<RefPtr<Texture>> textures(textureCount);
    std::ranges::generate(textures, [] { return opaqueTexture(2); });
    for (int i = 0; i < kSpriteCount; ++i) {
        group.addChild(Sprite::create(textures[i % textureCount]))
            ->setPosition({10 + i % 100 * 4, 10 + i / 100 * 4});
    }
    return group;
}

void runFrames(benchmark::State& state, bool forcesRedraw) {
    Stage& stage = Stage::get();
    stage.draw();
    const auto framesBefore = stage.framesDrawn();
    const auto callsBefore = Renderer::get().drawCalls();
    for ([[maybe_unused]] auto _ : state) {
        if (forcesRedraw) {
            stage.requestRedraw();
        }
        stage.update();
        stage.draw();
    }
    const auto perFrame = [](std::uint64_t count) {
        return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    };
    state.counters["drawn"] = perFrame(stage.framesDrawn() - framesBefore);
    state.counters["draw_calls"] = perFrame(Renderer::get().drawCalls() - callsBefore);
}

void FrameOfSpritesOfOneTexture(benchmark::State& state) {
    addSprites(1);
    runFrames(state, true);
}
BENCHMARK(FrameOfSpritesOfOneTexture);

void FrameOfSpritesOfAlternatingTextures(benchmark::State& state) {
    addSprites(2);
    runFrames(state, true);
}
BENCHMARK(FrameOfSpritesOfAlternatingTextures);

void FrameOfHiddenSprites(benchmark::State& state) {
    addSprites(2).setVisible(false);
    runFrames(state, true);
}
BENCHMARK(FrameOfHiddenSprites);

void FrameOfEmptyScene(benchmark::State& state) {
    emptyScene();
    runFrames(state, true);
}
BENCHMARK(FrameOfEmptyScene);

void FrameWithoutChange(benchmark::State& state) {
    addSprites(2);
    runFrames(state, false);
}
BENCHMARK(FrameWithoutChange);

/// The texture memory of 200 labels that have `range(0)` different texts among them.
void MemoryOfLabels(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        Node& scene = emptyScene();
        const std::size_t before = Texture::residentBytes();
        for (int i = 0; i < 200; ++i) {
            scene.addChild(Label::create("Серия " + std::to_string(100 + i % state.range(0)), "", 24))
                ->setPosition({100, 100});
        }
        Stage::get().draw();
        state.counters["texture_kb"] = static_cast<double>(Texture::residentBytes() - before) / 1024;
    }
}
BENCHMARK(MemoryOfLabels)->Arg(1)->Arg(200);

/// Holds four times the budget in pictures.
void MemoryOfManyPictures(benchmark::State& state) {
    constexpr int kSide = 512;
    constexpr double kMegabyte = 1 << 20;
    emptyScene();
    for ([[maybe_unused]] auto _ : state) {
        std::vector<RefPtr<Texture>> held(4 * Texture::kBudgetBytes / (std::size_t{4} * kSide * kSide));
        std::ranges::generate(held, [] { return opaqueTexture(kSide); });
        state.counters["held_mb"] = 4 * Texture::kBudgetBytes / kMegabyte;
        state.counters["resident_mb"] = static_cast<double>(Texture::residentBytes()) / kMegabyte;
    }
}
BENCHMARK(MemoryOfManyPictures)->Unit(benchmark::kMillisecond);

/// Sets the pace of drawing as a film of ten pictures a second does, through the stage as a video does, and
/// draws nothing itself.
class FilmPictures : public Node {
protected:
    void onEnter() override {
        Stage::get().startPacing();
        schedule("picture", 0.1, [] { Stage::get().requestPacedRedraw(); });
    }
    void onExit() override { Stage::get().stopPacing(); }
};

/// A still of 2,000 × 3,000 pixels, as a poster or an episode's picture may be.
std::string largeStill() {
    Image image(2000, 3000);
    for (int y = 0; y < image.height(); ++y) {
        std::ranges::fill(image.row(y), Color4B{static_cast<std::uint8_t>(y / 12), 90, 160, 255});
    }
    return image.encode(Image::Format::Jpeg);
}

/// In milliseconds, from the picture's arrival from a worker to the first frame that draws it, while the
/// stage runs frames as it does on a screen. Nothing else in the scene draws.
double millisecondsUntilDrawn(Node& scene, const std::string& picture) {
    Sprite* const shown = scene.addChild(Sprite::create());
    shown->setScale(0.1F);
    shown->setPosition(visibleSize().center());
    double arrivedAt = 0;
    std::uint64_t drawCallsBefore = 0;
    decodePicture(picture, [&](DecodedPicture decoded) {
        shown->setTexture(decoded.texture);
        arrivedAt = secondsOn(CLOCK_MONOTONIC);
        drawCallsBefore = Renderer::get().drawCalls();
    });
    double drawnAt = 0;
    Stage::get().run([&] {
        if (arrivedAt > 0 && Renderer::get().drawCalls() != drawCallsBefore) {
            drawnAt = secondsOn(CLOCK_MONOTONIC);
        }
        return drawnAt == 0;
    });
    shown->removeFromParent();
    // Frames until the picture's bands are given back, so that the next one finds things as this one did.
    Stage::get().run([] { return TextureBands::bytesToFree() > 0 || Stage::get().needsRedraw(); });
    return 1000 * (drawnAt - arrivedAt);
}

/// How long a large picture that arrives takes to show while a film plays, and with no film. The first
/// showing of each warms the driver up.
void UntilALargePictureIsDrawnWhileAFilmPlays(benchmark::State& state) {
    constexpr int kRounds = 5;
    Node& scene = emptyScene();
    const std::string picture = largeStill();
    std::vector<double> withFilm;
    std::vector<double> withoutFilm;
    for ([[maybe_unused]] auto _ : state) {
        for (int round = 0; round <= kRounds; ++round) {
            withoutFilm.push_back(millisecondsUntilDrawn(scene, picture));
            Node* film = scene.addChild(make<FilmPictures>());
            withFilm.push_back(millisecondsUntilDrawn(scene, picture));
            film->removeFromParent();
        }
    }
    const auto median = [](std::vector<double> times) {
        times.erase(times.begin());
        std::ranges::sort(times);
        return times[times.size() / 2];
    };
    state.counters["film_ms"] = median(withFilm);
    state.counters["no_film_ms"] = median(withoutFilm);
}
BENCHMARK(UntilALargePictureIsDrawnWhileAFilmPlays)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
