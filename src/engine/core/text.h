#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text helpers that work the same in every locale. Letter case is ASCII's: other bytes, those of
/// UTF-8 among them, are left alone. A returned view points into the text that was passed.
namespace engine {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Without the white space at both ends.
std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The whole text as a decimal number, with an optional sign and white space around it. Empty for
/// anything else, and for a number that does not fit or is not finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
