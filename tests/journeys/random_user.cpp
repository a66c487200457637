/*
 * Turns seeded dice into taps, swipes, keys and window changes. `step` draws a habit by weight,
 * performs it and lets some time pass on the test's clock. Habits that aim at a control look
 * through the visible nodes afresh, because the previous step may have changed the screen. A
 * finger left down and a minimized window outlast a step, and `comeToRest` undoes both before the
 * next touch begins.
 */
#include "journeys/random_user.h"

#include <algorithm>
#include <array>
#include <map>
#include <typeinfo>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/stage.h"
#include "engine/scene/touch_dispatcher.h"
#include "engine/widgets/edit_box.h"

namespace test {
using namespace engine;

namespace {

constexpr double kLongFrame = 0.2;  // seconds

/// Between two steps, in seconds. The short ones catch animations halfway.
constexpr std::array kPauses{0.0, 0.02, 0.1, 0.3, 0.6, 0.6, 1.0, 1.0};

// Among these are format specifiers, bytes that are not valid UTF-8 and a word of 600 letters with
// no place to break.
const std::vector<std::string> kTexts{
    "e", "the", "ма", " ", "%s%n", "a@b.c", "😀\t\n", "\xFF\xC3", std::string(600, 'w')};

constexpr std::array kEditKeys{SDLK_LEFT, SDLK_RIGHT,     SDLK_UP,        SDLK_DOWN,   SDLK_HOME,
                               SDLK_END,  SDLK_BACKSPACE, SDLK_BACKSPACE, SDLK_DELETE, SDLK_RETURN};

Rect window() {
    return {{}, visibleSize()};
}

/// Empty for a node that lies outside the window.
Rect partInWindow(const Node& node) {
    // A box from x = -20 to 30 is cut to 0 to 30. One from -50 to -10 gets a right edge of -10
    // left of its left edge 0, and so counts as empty.
    const Rect box = node.worldBox();
    const Vec2 low{std::max(box.left(), 0.0F), std::max(box.bottom(), 0.0F)};
    const Vec2 high{std::min(box.right(), window().right()), std::min(box.top(), window().top())};
    return high.x > low.x && high.y > low.y ? Rect{low, {high.x - low.x, high.y - low.y}} : Rect{};
}

/// Controls that look alike are of one kind, so that a hundred words do not crowd out the button beside them.
/// Square ones hold icons, and differ by their place.
std::string kindOf(const Node& control) {
    // Two 40 by 40 icons at x = 10 and x = 60 are two kinds, while rows of 200 by 40 under the
    // same type of parent are one, wherever they lie. The parent is dereferenced, so the control
    // must have one.
    return formatText("%s %s %.0f %.0f", typeid(control).name(), typeid(*control.parent()).name(),
                      control.height(), control.width() == control.height() ? control.x() : 0);
}

/// Where touches are taken, without what a popup covers.
std::map<std::string, std::vector<Rect>> controlsByKind() {
    std::map<std::string, std::vector<Rect>> kinds;
    for (const Node* const node : EngineTest::shownNodes()) {
        const Rect area = node->takesTouches() ? partInWindow(*node) : Rect{};
        // A node that fills the window and swallows touches drops everything listed before it. The
        // clearing comes before the node itself is added, so the popup's own background remains a
        // target. This relies on covered nodes being listed first.
        if (area.size == visibleSize() && node->swallowsTouches()) {
            kinds.clear();
        }
        if (area.size.width > 0) {
            kinds[kindOf(*node)].push_back(area);
        }
    }
    return kinds;
}

}  // namespace

void RandomUser::step() {
    struct Habit {
        std::size_t weight;
        void (RandomUser::*action)();
    };
    static constexpr auto kHabits = std::to_array<Habit>({
        {56, &RandomUser::tapControl},
        {6, &RandomUser::doubleTapControl},
        {3, &RandomUser::tapAnywhere},
        {2, &RandomUser::holdControl},
        {11, &RandomUser::swipe},
        {2, &RandomUser::turnWheel},
        {5, &RandomUser::typeText},
        {2, &RandomUser::pressEditKey},
        {4, &RandomUser::fillInForm},
        {4, &RandomUser::pressBack},
        {2, &RandomUser::leaveOrReturn},
        {3, &RandomUser::watchAWhile},
    });
    // This must equal the sum of the weights above. With a larger number the search in the table
    // could run past its end; with a smaller one the last habits would lose their share.
    constexpr std::size_t kAllWeights = 100;

    auto habit = kHabits.begin();
    // A roll of 60 passes the first weight, 56, leaving 4, which is below the next weight, 6, so
    // the habit is a double tap.
    for (std::size_t roll = dice_.below(kAllWeights); roll >= habit->weight; ++habit) {
        roll -= habit->weight;
    }
    // No habit runs while the window is minimized. The step either brings it back or merely lets
    // time pass.
    if (!isAway_) {
        std::invoke(habit->action, this);
    } else if (dice_.chance(0.5)) {
        leaveOrReturn();
    }
    letPass(dice_.oneOf(kPauses));
}

void RandomUser::comeToRest() {
    if (std::exchange(isFingerDown_, false)) {
        test_.touchUp();
    }
    if (isAway_) {
        leaveOrReturn();
    }
}

void RandomUser::tapControl() {
    tap(pointOnAControl());
}

void RandomUser::doubleTapControl() {
    const Vec2 point = pointOnAControl();
    tap(point);
    // The same point is used again even if the first tap has changed what lies there, and no time
    // passes in between.
    tap(point);
}

void RandomUser::tapAnywhere() {
    tap(pointIn(window()));
}

void RandomUser::holdControl() {
    comeToRest();
    const Vec2 point = pointOnAControl();
    logLine("user: holds %.0f, %.0f", point.x, point.y);
    test_.touchDown(point);
    // The finger stays down after this step, so keys and the wheel may come while it is held. The
    // next touch lifts it first.
    isFingerDown_ = true;
}

void RandomUser::swipe() {
    comeToRest();
    const Vec2 from = pointOnAControl();
    const Vec2 anywhere = pointIn(window());
    // The end is anywhere, level with the start, straight above or below it, or at the top edge
    // directly above it.
    const Vec2 to = dice_.oneOf(std::array{anywhere, Vec2{anywhere.x, from.y}, Vec2{from.x, anywhere.y},
                                           Vec2{from.x, window().top()}});
    logLine("user: swipes from %.0f, %.0f to %.0f, %.0f", from.x, from.y, to.x, to.y);
    dice_.chance(0.7) ? test_.fling(from, to) : test_.drag(from, to, 0.05);
}

void RandomUser::turnWheel() {
    logLine("user: turns the wheel");
    TouchDispatcher::get().wheel(pointIn(window()), {0, dice_.between(-8, 4)});
}

void RandomUser::typeText() {
    // Without a focused field there is nowhere to type, but a tap may give one the focus.
    if (!Keyboard::get().focus()) {
        return tapControl();
    }
    logLine("user: types");
    test_.type(dice_.oneOf(kTexts));
}

void RandomUser::pressEditKey() {
    const SDL_Keycode key = dice_.oneOf(kEditKeys);
    logLine("user: presses %s", SDL_GetKeyName(key));
    test_.pressKey(key);
}

/// Chance alone would never get a form accepted, nor find a title.
void RandomUser::fillInForm() {
    const std::vector<EditBox*> fields = EngineTest::findAll<EditBox>();
    if (fields.empty()) {
        return tapControl();
    }
    logLine("user: fills in the form");
    const std::string newEmail = "user" + std::to_string(dice_.seed()) + "@example.com";
    // A lone field gets a new address or a single letter. With more fields the sample address and
    // password alternate: fields 0 and 2 get the address, 1 and 3 the password.
    const auto texts = fields.size() == 1
                           ? std::array<std::string, 2>{dice_.chance(0.5) ? newEmail : "o"}
                           : std::array<std::string, 2>{sample_server::kSampleEmail, JourneyTest::kPassword};
    for (std::size_t index = 0; index < fields.size(); ++index) {
        // Emptied first, so that text left by earlier steps does not mix with the new one.
        fields[index]->setText("");
        fields[index]->openKeyboard();
        Keyboard::get().type(texts[index % texts.size()]);
    }
}

void RandomUser::pressBack() {
    logLine("user: goes back");
    test_.pressKey(SDLK_ESCAPE);
}

void RandomUser::leaveOrReturn() {
    isAway_ = !isAway_;
    logLine("user: %s", isAway_ ? "leaves" : "returns");
    isAway_ ? test_.minimizeWindow() : test_.restoreWindow();
}

void RandomUser::watchAWhile() {
    logLine("user: watches");
    letPass(dice_.between(2, 12));
}

Vec2 RandomUser::pointIn(Rect area) {
    // Keeping 2% away from each edge avoids points on the border between two controls.
    return area.origin + area.size.at({dice_.between(0.02, 0.98), dice_.between(0.02, 0.98)});
}

/// Of a few kinds the least familiar wins, which draws the user away from the top panel and into the depths.
Vec2 RandomUser::pointOnAControl() {
    const auto kinds = controlsByKind();
    if (kinds.empty()) {
        return pointIn(window());
    }
    const auto draw = [&] { return dice_.oneOf(kinds).first; };
    // Three kinds are drawn, possibly the same one twice. If they have been used 5, 0 and 2 times,
    // the second wins. A kind not seen before enters the map with 0.
    const std::string kind = std::ranges::min(
        {draw(), draw(), draw()}, {}, [this](const std::string& drawn) { return usesByKind_[drawn]; });
    ++usesByKind_[kind];
    return pointIn(dice_.oneOf(kinds.at(kind)));
}

void RandomUser::tap(Vec2 point) {
    comeToRest();
    logLine("user: taps %.0f, %.0f", point.x, point.y);
    test_.tap(point);
}

void RandomUser::letPass(double seconds) {
    // Half a second becomes frames of 0.2, 0.2 and 0.1 seconds. A pause of 0 runs no frame, so the
    // next step follows immediately.
    for (; seconds > 0; seconds -= kLongFrame) {
        Clock::advance(std::min(seconds, kLongFrame));
        test_.runFrame();
    }
}

}  // namespace test
