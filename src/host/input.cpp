/*
 * Sorts SDL events into touches, answers to a dialog and typing, and hands them to the touch
 * dispatcher, the dialog queue or the keyboard. handleInput tries the mouse first, whatever is on
 * screen, then the current dialog, and typing last. While a dialog is up, every remaining event
 * counts as handled, so no key slips through to the text or to the caller's back handling. Mouse
 * positions are converted to the visible area before they are passed on.
 */
#include "host/input.h"

#include <algorithm>
#include <array>
#include <memory>

#include <SDL.h>

#include "engine/graphics/window.h"
#include "engine/scene/stage.h"
#include "engine/scene/touch_dispatcher.h"
#include "engine/widgets/keyboard.h"
#include "host/dialog_queue.h"

namespace host {
using namespace engine;

namespace {

struct KeyBinding {
    SDL_Keycode code;
    EditKey key;
};

constexpr auto kEditKeys = std::to_array<KeyBinding>({
    {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},
    {SDLK_UP, EditKey::Up},
    {SDLK_DOWN, EditKey::Down},
    {SDLK_HOME, EditKey::Home},
    {SDLK_END, EditKey::End},
    {SDLK_BACKSPACE, EditKey::Backspace},
    {SDLK_DELETE, EditKey::Delete},
    {SDLK_RETURN, EditKey::Enter},
    {SDLK_KP_ENTER, EditKey::Enter},
});

Vec2 toVisible(int x, int y) {
    return Stage::get().window()->toVisible({x, y});
}

void handleMouseButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) {
        return;
    }
    const Vec2 point = toVisible(button.x, button.y);
    // A release is passed on wherever it happens, so a drag that ends on the bars still lifts the
    // finger.
    if (button.type == SDL_MOUSEBUTTONUP) {
        TouchDispatcher::get().end(point);
    } else if (Rect{{}, visibleSize()}.contains(point)) {  // not on the bars beside a letterboxed picture
        TouchDispatcher::get().begin(point);
    }
}

void handleWheel(const SDL_MouseWheelEvent& wheel) {
    // The precise values keep the fractions of a smooth scroll, which the whole steps would lose.
    TouchDispatcher::get().wheel(toVisible(wheel.mouseX, wheel.mouseY), {wheel.preciseX, wheel.preciseY});
}

bool handleMouse(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouseButton(event.button); return true;
        case SDL_MOUSEMOTION:
            // Sent with no button held as well; telling a drag from a hover is left to the
            // dispatcher.
            TouchDispatcher::get().move(toVisible(event.motion.x, event.motion.y));
            return true;
        case SDL_MOUSEWHEEL: handleWheel(event.wheel); return true;
        default: return false;
    }
}

/// Not the repeats of a held key, which would run through dialog after dialog and screen after screen.
bool isFreshPress(const SDL_Event& event, SDL_Keycode code) {
    return event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == code;
}

// The queue decides whether the role fits: Escape does nothing on a dialog with just Neutral and
// Positive, yet it presses a sole OK.
void answerByKey(const SDL_Event& event, DialogQueue& dialogs) {
    if (isFreshPress(event, SDLK_RETURN) || isFreshPress(event, SDLK_KP_ENTER)) {
        dialogs.press(AlertButton::Positive);
    } else if (isBackKey(event)) {
        dialogs.press(AlertButton::Negative);
    }
}

/// Also by the key's place, since a Russian layout has no V.
bool isPaste(const SDL_Keysym& key) {
    // The place counts only for codes beyond ASCII. The Russian letter on that key has code 1084
    // and pastes, while on a Dvorak layout the same key gives a k, code 107, and does not.
    const bool isV = key.sym == SDLK_v || (key.sym > SDLK_DELETE && key.scancode == SDL_SCANCODE_V);
    return (isV && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

bool handleTyping(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) {
        Keyboard::get().type(event.text.text);
        return true;
    }
    if (event.type != SDL_KEYDOWN) {
        return false;
    }
    if (isPaste(event.key.keysym)) {
        // SDL hands out a copy that must be released with SDL_free, which the pointer's deleter
        // does. A null text is typed as an empty one.
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        Keyboard::get().type(text ? text.get() : "");
        return true;
    }
    const auto binding = std::ranges::find(kEditKeys, event.key.keysym.sym, &KeyBinding::code);
    if (binding == kEditKeys.end()) {
        // Escape has no binding, so it leaves here unhandled, and the host can take it as the back
        // key.
        return false;
    }
    Keyboard::get().press(binding->key);
    return true;
}

}  // namespace

bool handleInput(const SDL_Event& event, DialogQueue& dialogs) {
    if (handleMouse(event)) {
        return true;
    }
    if (dialogs.current()) {
        answerByKey(event, dialogs);
        return true;
    }
    return handleTyping(event);
}

bool isBackKey(const SDL_Event& event) {
    return isFreshPress(event, SDLK_ESCAPE) || isFreshPress(event, SDLK_AC_BACK);
}

}  // namespace host
