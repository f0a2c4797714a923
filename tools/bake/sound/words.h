#pragma once

#include "recipe.h"

namespace sound {

/// The values that a number may take, both ends included.
struct Range {
    double low;
    double high;
};

/// Reads a recipe word by word, across lines. A word that begins with `#` starts a comment. Every
/// error is a `RecipeError` that names the line of the word read last.
class Words {
public:
    Words(std::string_view text, std::string source);

    bool AtEnd() const { return next == words.size(); }
    /// Empty at the end.
    std::string_view Peek() const;
    /// `what` names the word in the error when there is none.
    std::string_view Take(std::string_view what);
    /// Takes the next word if it is `word`.
    bool Accept(std::string_view word);

    double Number(Range range) { return ToNumber(Take("a number"), range); }
    int Count(Range range);
    double ToNumber(std::string_view text, Range range) const;

    [[noreturn]] void Fail(std::string_view cause) const;

private:
    struct Word {
        std::string text;
        int line;
    };

    std::string source;
    std::vector<Word> words;
    std::size_t next = 0;
};

}  // namespace sound
