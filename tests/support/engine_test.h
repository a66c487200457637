#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/scene/label.h"
#include "engine/widgets/keyboard.h"
#include "support/service_test.h"

namespace test {

struct Device {
    const char* name;
    engine::Size size;
    int dpi;
};

inline constexpr Device kPhone{"phone", {1280, 720}, 320};
inline constexpr Device kTablet{"tablet", {1280, 800}, 160};
inline constexpr Device kUprightPhone{"upright", {720, 1280}, 320};

/// The whole engine in a window off screen, with an empty scene, a clock driven by hand, and a finger.
/// Points are in world space.
///
/// Frames are drawn only when a test looks at them, so long stretches of time are cheap.
class EngineTest : public ServiceTest {
public:
    static constexpr double kFrame = 1.0 / 60;

    void runFrame() override;

    /// Lets time pass, frame by frame.
    void advance(double seconds);

    /// Lets `seconds` pass and returns how many frames the engine drew meanwhile.
    int framesDrawnIn(double seconds);

    /// Whether a change is drawn in the frame in which it was made.
    static bool isDrawnAtOnce(const std::function<void()>& change);

    void touchDown(engine::Vec2 point);
    void touchMove(engine::Vec2 point);
    void touchUp();
    void tap(engine::Vec2 point);

    /// Taps the middle of the node, whatever lies there. Null fails the test.
    void tap(const engine::Node* node);
    void tapText(std::string_view text) { tap(findText(text)); }

    /// Moves the finger over `seconds`, and lifts it once it has come to rest.
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.2);

    /// Lifts the finger while it still moves.
    void fling(engine::Vec2 from, engine::Vec2 to);

    void type(std::string_view text);
    void press(engine::EditKey key);

    /// Taps the fields that are shown, from the top, and replaces their texts by typing.
    void fillIn(const std::vector<std::string>& texts);

    static engine::Node& scene();

    /// Every node that is shown, the host's among them, from back to front.
    static std::vector<engine::Node*> shownNodes();

    template <typename T>
    static std::vector<T*> findAll() {
        std::vector<T*> found;
        for (engine::Node* node : shownNodes()) {
            if (auto* match = dynamic_cast<T*>(node)) {
                found.push_back(match);
            }
        }
        return found;
    }

    // These give the front-most shown node that matches, or null.
    template <typename T>
    static T* find() {
        const std::vector<T*> all = findAll<T>();
        return all.empty() ? nullptr : all.back();
    }
    static engine::Label* findText(std::string_view text);
    static engine::Node* findName(std::string_view name);

    /// A sprite or a button that shows the picture in that file.
    static engine::Node* findPicture(const std::string& path);

    static std::vector<std::string> shownTexts();

    static engine::Color3B pixelAt(engine::Vec2 point);

    /// Saves "<name>-<device>.png" into the folder that VELUNAR_SCREENSHOTS names, if it names one.
    void screenshot(const std::string& name) const;

protected:
    /// The device is a phone unless VELUNAR_TEST_DEVICE names another, which serves to take screenshots.
    EngineTest();
    explicit EngineTest(const Device& device);
    ~EngineTest() override;

    const Device& device() const { return device_; }

private:
    void moveFinger(engine::Vec2 from, engine::Vec2 to, double seconds);

    Device device_;
    engine::Vec2 finger_;
};

/// An encoded picture of one colour.
std::string solidPicture(int width, int height, engine::Color4B color,
                         engine::Image::Format format = engine::Image::Format::Png);

/// An encoded picture of random colours, each channel of `levels` from 1 to 256, which a PNG compresses
/// little: some 50 MB at 4,096 × 4,096 pixels of 256 levels, which take seconds to encode.
std::string noisyPicture(int width, int height, int levels = 256);

/// What the C library has handed out of its memory and not had back, in bytes.
std::size_t allocatedBytes();

/// Makes every texture that is not drawn in this frame give up its pixels, as many other pictures would.
void fillTheTextureBudget();

testing::Matcher<engine::Color3B> IsColor(engine::Color3B expected, int tolerance = 3);
testing::Matcher<engine::Vec2> IsNear(engine::Vec2 expected, float tolerance = 0.01F);
testing::Matcher<engine::Size> IsSize(engine::Size expected, float tolerance = 0.01F);

}  // namespace test

namespace engine {
std::ostream& operator<<(std::ostream& out, Color3B color);
std::ostream& operator<<(std::ostream& out, Vec2 point);
std::ostream& operator<<(std::ostream& out, Size size);
}  // namespace engine
