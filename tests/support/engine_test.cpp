/*
 * Drives the whole engine from a test: opens an off-screen window of the chosen device's size,
 * puts an empty layer on the stage, then plays finger, keyboard and clock. Gestures are built from
 * touchDown, touchMove and touchUp, which hand a point to the dispatcher and then run a frame, so
 * the test sees the effect on return. Running a frame updates the stage without drawing it.
 * Lookups collect the shown nodes from back to front and search from the end. Stage, clock and
 * keyboard are shared, so two fixtures must not live at once.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <ranges>

#include <malloc.h>

#include "engine/base/clock.h"
#include "engine/bridge/platform.h"
#include "engine/graphics/texture_cache.h"
#include "engine/graphics/window.h"
#include "engine/scene/layer.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "engine/scene/touch_dispatcher.h"
#include "engine/storage/files.h"
#include "engine/widgets/edit_box.h"

namespace test {
using namespace engine;

namespace {

const Device& deviceFromEnvironment() {
    const char* name = std::getenv("VELUNAR_TEST_DEVICE");
    for (const Device* device : {&kTablet, &kUprightPhone}) {
        if (name && std::string_view(name) == device->name) {
            return *device;
        }
    }
    // An unset variable and an unknown name both end up here.
    return kPhone;
}

// Rounds up to whole frames: 0.02 s is 1.2 frames and gives 2. The small deduction absorbs
// floating-point error, so that a quotient a hair above 18 does not become 19.
int framesIn(double seconds) {
    return static_cast<int>(std::ceil(seconds / EngineTest::kFrame - 1e-6));
}

// A node is listed before its children, which puts it behind them. A hidden node ends the descent,
// so its children are left out even if they are visible themselves.
void collectShown(Node& node, std::vector<Node*>& found) {
    if (node.isVisible() && node.isOnStage()) {
        found.push_back(&node);
        for (Node* child : node.ownChildren()) {
            collectShown(*child, found);
        }
    }
}

template <typename T, typename Predicate>
T* frontMost(Predicate matches) {
    const std::vector<T*> all = EngineTest::findAll<T>();
    const auto found = std::find_if(all.rbegin(), all.rend(), matches);
    return found == all.rend() ? nullptr : *found;
}

MATCHER_P2(ColorNear, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g),
                     std::abs(arg.b - expected.b)}) <= tolerance;
}

}  // namespace

EngineTest::EngineTest() : EngineTest(deviceFromEnvironment()) {}

EngineTest::EngineTest(const Device& device) : device_(device) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Cases run side by side, so the software rasteriser need not spread each over all the cores.
    setenv("LP_NUM_THREADS", "0", 0);
    DeviceInfo info = deviceInfo();
    info.dpi = device.dpi;
    setDeviceInfo(info);
    Window::options().visibleSize = device.size;
    Stage::get().setWindow(Window::open("test"));
    // An ASSERT returns from its function and cannot be used in a constructor, so the failure is
    // thrown.
    if (!Stage::get().window()) {
        throw std::runtime_error("no window off screen");
    }
    Stage::get().setScene(Layer::create());
}

EngineTest::~EngineTest() {
    Stage::get().setScene(nullptr);
    releaseFrameObjects();
}

// Virtual, so advance and the gestures also run what a subclass adds, such as DesktopTest, which
// handles the host's events first.
void EngineTest::runFrame() {
    Stage::get().update();
}

void EngineTest::advance(double seconds) {
    for (int frames = framesIn(seconds); frames > 0; --frames) {
        Clock::advance(kFrame);
        runFrame();
    }
}

int EngineTest::framesDrawnIn(double seconds) {
    // Draws what was pending beforehand, so that it does not count.
    Stage::get().draw();
    const std::uint64_t before = Stage::get().framesDrawn();
    for (int frames = framesIn(seconds); frames > 0; --frames) {
        advance(kFrame);
        Stage::get().draw();
    }
    return static_cast<int>(Stage::get().framesDrawn() - before);
}

// No update runs between the change and the second draw, so a change that waits for the next
// update gives false.
bool EngineTest::isDrawnAtOnce(const std::function<void()>& change) {
    Stage::get().draw();
    const std::uint64_t before = Stage::get().framesDrawn();
    change();
    Stage::get().draw();
    return Stage::get().framesDrawn() != before;
}

void EngineTest::touchDown(Vec2 point) {
    TouchDispatcher::get().begin(finger_ = point);
    runFrame();
}

void EngineTest::touchMove(Vec2 point) {
    TouchDispatcher::get().move(finger_ = point);
    runFrame();
}

void EngineTest::touchUp() {
    TouchDispatcher::get().end(finger_);
    runFrame();
}

void EngineTest::tap(Vec2 point) {
    touchDown(point);
    touchUp();
}

void EngineTest::tap(const Node* node) {
    ASSERT_NE(node, nullptr) << "nothing to tap among " << testing::PrintToString(shownTexts());
    tap(node->worldBox().center());
}

void EngineTest::drag(Vec2 from, Vec2 to, double seconds) {
    constexpr double kRest = 0.3;
    moveFinger(from, to, seconds);
    // These 18 frames without a move set a drag apart from a fling, which lifts the finger
    // straight after its last step.
    advance(kRest);
    touchUp();
}

void EngineTest::fling(Vec2 from, Vec2 to) {
    moveFinger(from, to, 0.1);
    touchUp();
}

// Leaves the finger down at `to`. A step runs two frames, one in touchMove while the clock stands
// and one in advance, so 0.2 s makes 12 steps and 24 updates. A time of 0 still makes one step,
// which covers the whole way.
void EngineTest::moveFinger(Vec2 from, Vec2 to, double seconds) {
    touchDown(from);
    const int steps = std::max(1, framesIn(seconds));
    for (int step = 1; step <= steps; ++step) {
        touchMove(from + (to - from) * step / steps);
        advance(kFrame);
    }
}

void EngineTest::type(std::string_view text) {
    Keyboard::get().type(text);
    runFrame();
}

void EngineTest::press(EditKey key) {
    Keyboard::get().press(key);
    runFrame();
}

void EngineTest::fillIn(const std::vector<std::string>& texts) {
    const std::vector<EditBox*> fields = findAll<EditBox>();
    ASSERT_EQ(fields.size(), texts.size());
    for (std::size_t index = 0; index < fields.size(); ++index) {
        fields[index]->setText("");
        // Typing names no field, so the tap must come first to choose the one that receives the
        // text.
        tap(fields[index]);
        type(texts[index]);
    }
}

Node& EngineTest::scene() {
    return *Stage::get().runningScene();
}

std::vector<Node*> EngineTest::shownNodes() {
    std::vector<Node*> found;
    collectShown(scene(), found);
    collectShown(Stage::get().overlay(), found);
    return found;
}

Label* EngineTest::findText(std::string_view text) {
    return frontMost<Label>([text](const Label* label) { return label->text() == text; });
}

Node* EngineTest::findName(std::string_view name) {
    return frontMost<Node>([name](const Node* node) { return node->name() == name; });
}

Node* EngineTest::findPicture(const std::string& path) {
    const Texture* texture = TextureCache::get().find(path);
    return frontMost<Node>([texture](const Node* node) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        const auto* slice = dynamic_cast<const NineSlice*>(node);
        // Without the test for null, a picture that is not in the cache would match a sprite
        // without a texture.
        return texture &&
               ((sprite && sprite->texture() == texture) || (slice && slice->texture() == texture));
    });
}

std::vector<std::string> EngineTest::shownTexts() {
    std::vector<std::string> texts;
    for (const Label* label : findAll<Label>()) {
        texts.push_back(label->text());
    }
    return texts;
}

Color3B EngineTest::pixelAt(Vec2 point) {
    const Image picture = Stage::get().capture();
    // Rows count from the top, points from the bottom: in a picture 720 high, y = 0.5 reads row
    // 719 and y = 719 reads row 0.
    return picture.at(truncateToInt(point.x), picture.height() - 1 - truncateToInt(point.y)).rgb();
}

void EngineTest::screenshot(const std::string& name) const {
    if (const char* folder = std::getenv("VELUNAR_SCREENSHOTS")) {
        files::createDirectory(folder);
        EXPECT_TRUE(
            Stage::get().captureWindow().save(std::string(folder) + "/" + name + "-" + device_.name + ".png"))
            << "VELUNAR_SCREENSHOTS must be an absolute path";
    }
}

std::string solidPicture(int width, int height, Color4B color, Image::Format format) {
    Image image(width, height);
    std::ranges::fill(image.pixels(), color);
    return image.encode(format);
}

std::string noisyPicture(int width, int height, int levels) {
    Image image(width, height);
    std::mt19937 noise(width);
    std::uniform_int_distribution<int> level(0, levels - 1);
    // Spreads the levels over the channel: 4 levels give 0, 85, 170 and 255. With one level the
    // max avoids a division by zero, and the picture is black.
    const int step = 255 / std::max(levels - 1, 1);
    const auto channel = [&] { return static_cast<std::uint8_t>(level(noise) * step); };
    for (Color4B& pixel : image.pixels()) {
        pixel = {channel(), channel(), channel(), 255};
    }
    return image.encode(Image::Format::Png);
}

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

std::size_t allocatedBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();  // which takes over the library's allocation
#else
    const auto usage = mallinfo2();
    // Large blocks are mapped on their own and are missing from the first number, so the second
    // adds them.
    return usage.uordblks + usage.hblkhd;
#endif
}

void fillTheTextureBudget() {
    Texture::startFrame();
    // One picture takes 16 MiB. The division rounds down, so one more reaches at least the budget
    // and the second goes beyond it. The vector holds them until the function returns.
    std::vector<RefPtr<Texture>> others(Texture::kBudgetBytes / (std::size_t{4} * 2048 * 2048) + 2);
    std::ranges::generate(others, [] { return Texture::fromSource([] { return Image(2048, 2048); }); });
}

testing::Matcher<Color3B> IsColor(Color3B expected, int tolerance) {
    return ColorNear(expected, tolerance);
}

testing::Matcher<Vec2> IsNear(Vec2 expected, float tolerance) {
    return testing::AllOf(testing::Field("x", &Vec2::x, testing::FloatNear(expected.x, tolerance)),
                          testing::Field("y", &Vec2::y, testing::FloatNear(expected.y, tolerance)));
}

testing::Matcher<Size> IsSize(Size expected, float tolerance) {
    return testing::AllOf(
        testing::Field("width", &Size::width, testing::FloatNear(expected.width, tolerance)),
        testing::Field("height", &Size::height, testing::FloatNear(expected.height, tolerance)));
}

}  // namespace test

namespace engine {

// The plus turns a channel into an int, which prints as a number and not as a character.
std::ostream& operator<<(std::ostream& out, Color3B color) {
    return out << "rgb(" << +color.r << ", " << +color.g << ", " << +color.b << ")";
}

std::ostream& operator<<(std::ostream& out, Vec2 point) {
    return out << "(" << point.x << ", " << point.y << ")";
}

std::ostream& operator<<(std::ostream& out, Size size) {
    return out << size.width << " x " << size.height;
}

}  // namespace engine
