/*
 * Turns the source's events into a state that game code can poll for one frame. `BeginFrame` wipes
 * what belonged to the last frame, then applies the new events in order; what is held, the
 * pointer's position and the capture carry over. The same events are also kept as a list for
 * widgets.
 */
#include "engine/core/input.h"

#include <array>
#include <stdexcept>

namespace engine::Input {
namespace {

/// A key or the pointer: its state, and how it changed in this frame.
struct Switch {
    bool held = false;
    bool down = false;
    bool up = false;

    /// False when it was in that state already.
    bool Set(bool pressed) {
        if (held == pressed) return false;
        held = pressed;
        (pressed ? down : up) = true;
        return true;
    }
    void BeginFrame() { down = up = false; }
};

struct State {
    InputSource* source = nullptr;
    std::array<Switch, KeyCount> keys;
    bool keysCaptured = false;
    Switch pointer;
    Vec2 position{0};
    float wheel = 0;
    std::string typed;
    std::vector<InputEvent> events;
};

State state;

Switch& SwitchOf(Key key) {
    return state.keys[static_cast<std::size_t>(key)];
}

void Apply(PointerEvent event) {
    using Kind = PointerEvent::Kind;
    // A second press or a stray release only moves the pointer.
    if (event.kind != Kind::Move && !state.pointer.Set(event.kind == Kind::Down)) {
        event.kind = Kind::Move;
    }
    state.position = event.position;
    state.events.emplace_back(event);
}

void Apply(KeyEvent event) {
    // Captured keys still reach the event list; only the polled state ignores them.
    if (!state.keysCaptured && event.kind != KeyEvent::Kind::Repeat) {
        SwitchOf(event.key).Set(event.kind == KeyEvent::Kind::Down);
    }
    state.events.emplace_back(event);
}

void Apply(WheelEvent event) {
    state.wheel += event.notches;
    state.events.emplace_back(event);
}

void Apply(const TextEvent& event) {
    state.typed += event.text;
    state.events.emplace_back(event);
}

void Apply(FocusLostEvent event) {
    for (Switch& key : state.keys) key.Set(false);
    // Goes through the pointer's own `Apply`, which releases it and lists the cancel ahead of the
    // loss of focus.
    if (state.pointer.held) Apply(PointerEvent{PointerEvent::Kind::Cancel, state.position});
    state.events.emplace_back(event);
}

float Pull(Key letter, Key arrow) {
    // Two keys for one direction still pull with 1, and opposite directions cancel out to 0 in
    // `Axis`.
    return KeyHeld(letter) || KeyHeld(arrow) ? 1 : 0;
}

}  // namespace

bool KeyHeld(Key key) {
    return SwitchOf(key).held;
}

bool KeyDown(Key key) {
    return SwitchOf(key).down;
}

bool KeyUp(Key key) {
    return SwitchOf(key).up;
}

float Axis(std::string_view name) {
    if (name == "Horizontal") return Pull(Key::D, Key::RightArrow) - Pull(Key::A, Key::LeftArrow);
    if (name == "Vertical") return Pull(Key::W, Key::UpArrow) - Pull(Key::S, Key::DownArrow);
    throw std::invalid_argument("There is no input axis called " + std::string(name));
}

Vec2 PointerPosition() {
    return state.position;
}

bool PointerHeld() {
    return state.pointer.held;
}

bool PointerDown() {
    return state.pointer.down;
}

bool PointerUp() {
    return state.pointer.up;
}

float Wheel() {
    return state.wheel;
}

std::span<const InputEvent> widgets::Events() {
    // The view lasts until the next `BeginFrame` or `Reset`, which empties the list.
    return state.events;
}

std::string_view widgets::TypedText() {
    return state.typed;
}

void widgets::CaptureKeys(bool captured) {
    state.keysCaptured = captured;
    // Held keys are dropped without an `up`. One still pressed when the capture ends stays unheld
    // until its next `Down`, because repeats do not count.
    if (captured) state.keys = {};
}

bool widgets::KeysCaptured() {
    return state.keysCaptured;
}

void loop::Reset(InputSource* source) {
    state = {};
    state.source = source;
}

void loop::BeginFrame() {
    for (Switch& key : state.keys) key.BeginFrame();
    state.pointer.BeginFrame();
    state.wheel = 0;
    state.typed.clear();
    state.events.clear();
    // Without a source, whatever was held stays held, but nothing new happens.
    if (!state.source) return;
    for (const InputEvent& event : state.source->TakeEvents()) {
        std::visit([](const auto& specific) { Apply(specific); }, event);
    }
}

}  // namespace engine::Input
