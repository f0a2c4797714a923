/*
 * Counts the characters of a tagged text by their starting bytes and cuts the text before the
 * first one still hidden.
 */
#include <vector>

#include "engine/tween/tweens.h"

namespace engine {
namespace {

std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t tagEnd = text[i] == '<' ? text.find_first_of("<>", i + 1) : text.npos;
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (tagEnd != text.npos && text[tagEnd] == '>') {
            i = tagEnd;
        } else if (!continuation) {
            starts.push_back(i);
        }
    }
    return starts;
}

}  // namespace

std::string_view TypedPart(std::string_view text, float fraction) {
    const std::vector<std::size_t> starts = CharacterStarts(text);
    const auto shown =
        static_cast<std::size_t>(RoundToInt(Clamp01(fraction) * static_cast<float>(starts.size())));
    // Tags just before the cut are kept: "a<b>c" at 0.5 has starts 0 and 4, shows one character
    // and gives "a<b>".
    return shown < starts.size() ? text.substr(0, starts[shown]) : text;
}

}  // namespace engine
