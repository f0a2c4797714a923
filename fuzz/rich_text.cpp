/*
 * Runs outside text through the tag parser twice: as it stands, where the results are dropped, and
 * made literal, where the letters must come out unstyled.
 */
#include "engine/render/text/rich_text.h"

#include <algorithm>
#include <string>

#include "engine/render/text/unicode.h"
#include "entries.h"

namespace fuzz {

void RichText(std::string_view input) {
    std::ignore = engine::ParseRichText(input);
    std::ignore = engine::PlainText(input);

    // Outside text, such as a player's name, shows as written: every bracket, and no tag.
    const auto letters = engine::ParseRichText(engine::Literal(input));
    for (const engine::RichLetter& letter : letters) {
        Require(!letter.sprite && !letter.color && letter.scale == 1 && !letter.bold &&
                    !letter.underlined,
                "a literal text is styled by a tag in it");
    }
    // The input decoded without the parser is the measure: "<b>" has two brackets, so the literal
    // letters must show two as well.
    const std::u32string codes = engine::DecodeUtf8(input);
    const auto brackets = [](char32_t code) { return code == '<' || code == '>'; };
    Require(std::ranges::count_if(letters, brackets, &engine::RichLetter::code) ==
                std::ranges::count_if(codes, brackets),
            "a literal text loses a bracket");
}

}  // namespace fuzz
