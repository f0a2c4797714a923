#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/key.h"
#include "engine/core/math.h"

namespace engine {

/// What the mouse or a finger did, in screen units.
struct PointerEvent {
    enum class Kind {
        Move,
        Down,
        Up,
        /// A release that the player did not make, so it should click nothing.
        Cancel,
    };

    Kind kind = Kind::Move;
    Vec2 position{0};
};

struct KeyEvent {
    /// `Repeat` comes while a key is kept down; only text editing heeds it.
    enum class Kind { Down, Repeat, Up };

    Kind kind = Kind::Down;
    Key key = Key::A;
};

struct WheelEvent {
    /// Positive away from the player.
    float notches = 0;
};

struct TextEvent {
    /// UTF-8.
    std::string text;
};

struct FocusLostEvent {};

using InputEvent = std::variant<PointerEvent, KeyEvent, WheelEvent, TextEvent, FocusLostEvent>;

/// Where input comes from: a window, or a script.
class InputSource {
public:
    virtual ~InputSource() = default;

    /// What happened since the last call, in order. Called at the start of each frame.
    virtual std::vector<InputEvent> TakeEvents() = 0;
};

/// A source that hands the next frame whatever was pushed into it.
class InputQueue : public InputSource {
public:
    void Push(InputEvent event) { events.push_back(std::move(event)); }
    std::vector<InputEvent> TakeEvents() override { return std::exchange(events, {}); }

private:
    std::vector<InputEvent> events;
};

}  // namespace engine
