/*
 * Converts between UTF-8 and UTF-32, carrying on past malformed input when decoding.
 */
#include "engine/render/text/unicode.h"

#include <iterator>

#include <utf8.h>

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string letters;
    for (auto next = text.begin(); next != text.end();) {
        const auto invalid = utf8::find_invalid(next, text.end());
        // Unchecked is enough here, as `find_invalid` has just vetted this stretch. Each bad byte
        // then yields one replacement character.
        utf8::unchecked::utf8to32(next, invalid, std::back_inserter(letters));
        if (invalid == text.end()) break;
        letters += U'\uFFFD';
        next = invalid + 1;
    }
    return letters;
}

std::string EncodeUtf8(std::u32string_view letters) {
    std::string text;
    utf8::utf32to8(letters.begin(), letters.end(), std::back_inserter(text));
    return text;
}

}  // namespace engine
