#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view letters);

/// Line breaks and tabs are among these.
inline bool IsControl(char32_t letter) {
    return letter < 0x20 || (letter >= 0x7F && letter < 0xA0);
}

}  // namespace engine
