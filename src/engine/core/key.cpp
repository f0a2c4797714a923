/*
 * Maps keys to names and back through one table, whose order must match the `Key` enumeration
 * because a key's number is its index there. The assertion checks only the count, so two swapped
 * names would still compile.
 */
#include "engine/core/key.h"

#include <iterator>

#include "engine/core/text.h"

namespace engine {
namespace {

// clang-format off
constexpr std::string_view Names[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Keypad 0", "Keypad 1", "Keypad 2", "Keypad 3", "Keypad 4",
    "Keypad 5", "Keypad 6", "Keypad 7", "Keypad 8", "Keypad 9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Escape", "Space", "Return", "Tab", "Backspace", "Delete", "Home", "End",
    "Left", "Right", "Up", "Down", "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl",
};
// clang-format on
static_assert(std::size(Names) == KeyCount);

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    for (int i = 0; i < KeyCount; ++i) {
        if (EqualsIgnoreCase(Names[i], name)) return static_cast<Key>(i);
    }
    return std::nullopt;
}

// Indexes without a range check, so `key` must be one of the enumerators.
std::string_view NameOf(Key key) {
    return Names[static_cast<int>(key)];
}

}  // namespace engine
