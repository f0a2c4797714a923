/*
 * Cuts a text into lines and words by narrowing two views of the caller's buffer. `NextLine` moves
 * one line at a time from `laterLines` to `line`, and `Skip` then drops words from its front.
 * `Skip` leaves `line` either empty or starting on a word, and `Peek` and `AtLineEnd` depend on
 * that.
 */
#include "engine/storage/text_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/storage/resources.h"

namespace engine {
namespace {

constexpr std::string_view Blanks = " \t\r";

}  // namespace

TextReader::TextReader(std::string_view text, std::string sourceName)
    : sourceName(std::move(sourceName)), laterLines(text) {}

bool TextReader::NextLine() {
    if (!AtLineEnd()) FailExpecting("the end of the line");
    while (AtLineEnd() && !laterLines.empty()) {
        line = laterLines.substr(0, laterLines.find('\n'));
        // The extra 1 steps over the newline. The last line may have none, hence the minimum.
        laterLines.remove_prefix(std::min(line.size() + 1, laterLines.size()));
        ++lineNumber;
        Skip(0);
        // `Skip` has already dropped a lone `#`; this also catches one joined to a word, as in
        // "#note", at the start of a line.
        if (line.starts_with('#')) line = {};
    }
    return !AtLineEnd();
}

std::string_view TextReader::Peek() const {
    return line.substr(0, line.find_first_of(Blanks));
}

std::string_view TextReader::Word(std::string_view what) {
    if (AtLineEnd()) FailExpecting(what);
    const std::string_view word = Peek();
    Skip(word.size());
    return word;
}

bool TextReader::Accept(std::string_view word) {
    if (Peek() != word) return false;
    Skip(word.size());
    return true;
}

void TextReader::Expect(std::string_view word) {
    if (!Accept(word)) FailExpecting(fmt::format("\"{}\"", word));
}

float TextReader::Number(std::string_view suffix) {
    const std::string_view word = Peek();
    const char* wordEnd = word.data() + word.size();
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), wordEnd, value);
    // What follows the number must equal the suffix: with "px", "12px" passes, while "12" and "12
    // px" fail. `from_chars` also accepts "inf" and "nan", hence the finite check.
    if (error != std::errc{} || !std::isfinite(value) || std::string_view(end, wordEnd) != suffix) {
        FailExpecting(suffix.empty() ? "a number" : fmt::format("a number and \"{}\"", suffix));
    }
    Skip(word.size());
    return value;
}

void TextReader::Fail(std::string_view problem) const {
    throw ResourceError(fmt::format("{}, line {}: {}", sourceName, lineNumber, problem));
}

void TextReader::FailExpecting(std::string_view what) const {
    if (AtLineEnd()) Fail(fmt::format("expected {}", what));
    Fail(fmt::format("expected {}, found \"{}\"", what, Peek()));
}

void TextReader::Skip(std::size_t letters) {
    // With "ab  cd" and 2 letters, the next word is found at 4 and "cd" remains. When only blanks
    // follow, the minimum empties the line.
    line.remove_prefix(std::min(line.find_first_not_of(Blanks, letters), line.size()));
    if (Peek() == "#") line = {};
}

}  // namespace engine
