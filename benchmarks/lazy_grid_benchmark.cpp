#include <benchmark/benchmark.h>

#include "engine/scene/layer.h"
#include "engine/scene/stage.h"
#include "stage_setup.h"
#include "ui/dynamic_loading_scroll_view.h"
#include "ui/elements.h"

namespace bench {
using namespace engine;
using namespace velunar;

namespace {

constexpr int kColumns = 4;
constexpr float kSpacing = 20;
constexpr Size kTileSize{295, 200};

Node* createTile(int number) {
    Node* tile = Layout::create(kTileSize);
    tile->addChild(ColorLayer::create(palette::kPanel, kTileSize));
    addCentered(*tile, iconOfHeight("playBtn.png", kTileSize.height / 2));
    addAt(*tile, regularLabel("Фильм " + std::to_string(number), 24), anchor::kBottomLeft, {});
    return tile;
}

/// Updates and draws while the view goes to and fro in the middle of its content.
void scrollFrames(benchmark::State& state, ScrollView& view) {
    view.scrollChildren(0, (view.innerSize().height - view.height()) / 2);
    const RefPtr<RenderTexture> target = screenStandIn();
    float step = kTileSize.height;
    for ([[maybe_unused]] auto _ : state) {
        view.scrollChildren(0, step = -step);
        Stage::get().update();
        target->beginWithClear(kBlack);
        target->render(view);
        target->end();

        // Makes the driver work off its queue, as presenting a frame does.
        state.PauseTiming();
        target->toImage();
        state.ResumeTiming();
    }
}

DynamicLoadingScrollView& addGrid(std::int64_t tileCount) {
    auto* grid = emptyScene().addChild(DynamicLoadingScrollView::create(kColumns, kSpacing, kSpacing));
    grid->setContentSize(visibleSize());
    for (int i = 0; i < tileCount; ++i) {
        grid->addChildWithAutoPoisition(createTile(i));
    }
    return *grid;
}

/// The budget for 5,000 built tiles is 4 ms, a quarter of a frame.
void FrameOfLazyGrid(benchmark::State& state) {
    scrollFrames(state, addGrid(state.range(0)));
}
BENCHMARK(FrameOfLazyGrid)->Arg(40)->Arg(5000)->Unit(benchmark::kMillisecond);

/// The reference: the same tiles in a scroll view that hides none.
void FrameOfPlainGrid(benchmark::State& state) {
    const DynamicLoadingScrollView& grid = addGrid(state.range(0));
    const Node::Children tiles = grid.children();
    const RefPtr<ScrollView> view = ScrollView::create(Axis::Vertical, visibleSize());
    view->setInnerSize(grid.innerSize());
    for (Node* tile : tiles) {
        view->addChild(tile);
    }
    emptyScene().addChild(view.get());
    scrollFrames(state, *view);
}
BENCHMARK(FrameOfPlainGrid)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
