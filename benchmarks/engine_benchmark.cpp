#include <benchmark/benchmark.h>

#include "engine/graphics/renderer.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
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

}  // namespace
}  // namespace bench
