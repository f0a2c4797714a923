#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

/// UTF-8 text with tags: `<color=green>` or `<color=#RRGGBB>`, `<size=70%>`, `<b>`, `<u>`, their
/// closers, and `<sprite name=GO>`, which shows the first there is of the sprites "text_GO",
/// "icon_reward_GO" and "GO". Values may be quoted, and a tag left open runs to the end. Anything
/// else is shown as written.
namespace engine {

struct Sprite;

/// Outside text, such as a player's name, made to show as written wherever it is put.
std::string Literal(std::string_view text);

/// A letter or a sprite, with what the tags around it say.
struct RichLetter {
    char32_t code = 0;
    const Sprite* sprite = nullptr;
    std::optional<Color> color;
    float scale = 1;
    bool bold = false;
    bool underlined = false;
};

/// Bytes that are not UTF-8 become the replacement character.
std::vector<RichLetter> ParseRichText(std::string_view text);
/// The letters that `text` shows, without its tags and sprites.
std::string PlainText(std::string_view text);

}  // namespace engine
