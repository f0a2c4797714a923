#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Reads a hand-written text resource line by line and word by word. Blank lines are skipped, and
/// a `#` that opens a line or stands alone starts a comment (so `#ff8800` is a word). Every error
/// is a `ResourceError` that names the source and the line.
class TextReader {
public:
    /// `text` must outlive the reader and the words that it returns.
    TextReader(std::string_view text, std::string sourceName);

    /// Moves to the next line, or returns false at the end. Fails when words were left unread.
    bool NextLine();
    bool AtLineEnd() const { return line.empty(); }

    /// The next word, left unread; empty at the end of the line.
    std::string_view Peek() const;
    /// `what` names the word in the error when there is none: "a part's name".
    std::string_view Word(std::string_view what);
    /// Reads the next word if it is `word`.
    bool Accept(std::string_view word);
    void Expect(std::string_view word);
    /// A finite number, which must be followed at once by `suffix`.
    float Number(std::string_view suffix = {});

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails on the next word.
    [[noreturn]] void FailExpecting(std::string_view what) const;

private:
    void Skip(std::size_t letters);

    std::string sourceName;
    std::string_view laterLines;
    /// What is unread of the current line; it begins with a word.
    std::string_view line;
    int lineNumber = 0;
};

}  // namespace engine
