/*
 * Splits the whole text into words up front, each with its line number, and then hands them out
 * through the cursor `next`. Take and Accept move the cursor, the number readers build on Take,
 * and errors meet in Fail.
 */
#include "words.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include <fmt/core.h>

namespace sound {

Words::Words(std::string_view text, std::string source) : source(std::move(source)) {
    std::istringstream lines{std::string(text)};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        std::istringstream inLine(line);
        // Only a leading `#` ends the line: "a#b # c" gives the one word "a#b".
        for (std::string word; inLine >> word && word[0] != '#';) words.push_back({word, number});
    }
}

std::string_view Words::Peek() const {
    return AtEnd() ? std::string_view{} : words[next].text;
}

std::string_view Words::Take(std::string_view what) {
    if (AtEnd()) Fail(fmt::format("expected {}, but the file ends", what));
    return words[next++].text;
}

bool Words::Accept(std::string_view word) {
    if (Peek() != word) return false;
    ++next;
    return true;
}

int Words::Count(Range range) {
    const double number = Number(range);
    if (number != std::floor(number)) Fail(fmt::format("{} is not a whole number", number));
    return static_cast<int>(number);
}

double Words::ToNumber(std::string_view text, Range range) const {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Stopping short of the end refuses a number with a tail, such as "12x".
    if (error != std::errc{} || stop != end) {
        Fail(fmt::format("expected a number, not \"{}\"", text));
    }
    // Negated so that NaN, which from_chars accepts, fails as well.
    if (!(value >= range.low && value <= range.high)) {
        Fail(fmt::format("{} is outside {} to {}", text, range.low, range.high));
    }
    return value;
}

void Words::Fail(std::string_view cause) const {
    throw RecipeError(fmt::format("{}:{}: {}", source, next ? words[next - 1].line : 1, cause));
}

}  // namespace sound
