/*
 * Joins a sprite family and a hue's name, so "card" and Hue::Gold give "card_gold".
 */
#include "content/theme/palette.h"

#include <array>

#include <fmt/core.h>

namespace game::theme {

std::string SpriteName(std::string_view family, Hue hue) {
    // Keep these in the order of Hue, whose value is the index. `at` throws for a value past the
    // end.
    static constexpr std::array Names{"green",  "gold", "blue",  "red",
                                      "violet", "teal", "slate", "grey"};
    return fmt::format("{}_{}", family, Names.at(static_cast<size_t>(hue)));
}

}  // namespace game::theme
