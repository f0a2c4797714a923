#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Space, Return, Tab, Backspace, Delete, Home, End,
    LeftArrow, RightArrow, UpArrow, DownArrow, LeftShift, RightShift, LeftCtrl, RightCtrl,
};
// clang-format on

inline constexpr int KeyCount = static_cast<int>(Key::RightCtrl) + 1;

/// The key called "A", "1", "Keypad 3", "F1", "Escape", "Left", "Left Shift" and so on, ignoring
/// letter case. The names are SDL's.
std::optional<Key> KeyNamed(std::string_view name);
/// The name that `KeyNamed` reads.
std::string_view NameOf(Key key);

}  // namespace engine
