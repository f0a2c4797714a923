/*
 * Turns one SDL event into at most one input event and keeps nothing between calls. Keys are
 * looked up by name, while pointer positions are scaled from window points to pixels before
 * `Screen` converts them. An event without a meaning here gives nullopt, so a caller can pass on
 * whatever it polls.
 */
#include "engine/platform/sdl_input.h"

#include <SDL.h>

#include "engine/core/screen.h"

namespace engine {
namespace {

std::optional<Key> KeyOf(const SDL_Keysym& key) {
    if (key.sym == SDLK_KP_ENTER) return Key::Return;
    // A layout without Latin letters has them where an English keyboard does.
    const bool ascii = key.sym <= SDLK_DELETE;
    // A Cyrillic letter such as U+0439 lies above SDLK_DELETE, which is 127, so without a name of
    // its own it goes on to the scancode. An ASCII symbol without a name stops here, since its
    // position could name a different key.
    if (const auto named = KeyNamed(SDL_GetKeyName(key.sym)); named || ascii) return named;
    return KeyNamed(SDL_GetScancodeName(key.scancode));
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym);
    if (!key) return std::nullopt;
    if (event.type == SDL_KEYUP) return KeyEvent{KeyEvent::Kind::Up, *key};
    return KeyEvent{event.repeat ? KeyEvent::Kind::Repeat : KeyEvent::Kind::Down, *key};
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, Vec2 pixelsPerPoint) {
    using Kind = PointerEvent::Kind;
    const auto pointer = [&](Kind kind, int x, int y) {
        return PointerEvent{kind, Screen::FromWindow(Vec2(x, y) * pixelsPerPoint)};
    };

    switch (event.type) {
        case SDL_MOUSEMOTION: return pointer(Kind::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return pointer(event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up,
                           event.button.x, event.button.y);
        // `preciseY` keeps the fractions of a notch that smooth wheels report.
        case SDL_MOUSEWHEEL: return WheelEvent{event.wheel.preciseY};
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event.key);
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return std::nullopt;
            return FocusLostEvent{};
        default: return std::nullopt;
    }
}

}  // namespace engine
