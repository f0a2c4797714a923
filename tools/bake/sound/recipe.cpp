/*
 * Parses a recipe in one pass, each statement taking its own words and changing the parser's
 * state. Names must therefore be defined before they are used, and tempo, swing and beats per bar
 * affect only what is read after them. Music passes through three stages: patterns hold notes in
 * beats, sections repeat and shift patterns to fill a number of bars, and a song turns the
 * sections into notes timed in seconds. Notes refer to instruments by their index in the recipe.
 */
#include "recipe.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/core.h>

#include "layer_parser.h"
#include "pattern.h"

namespace sound {
namespace {

constexpr double LongestSong = 600;

// The transparent comparison lets `Find` look up a `string_view` without building a string.
template <class T>
using Named = std::map<std::string, T, std::less<>>;

/// Reads a recipe's statements, and lays its sections end to end as timed notes.
class Parser {
public:
    explicit Parser(Words words) : words(std::move(words)) {}

    // Moves the recipe out at the end, so it can be called only once.
    Recipe Parse() {
        while (!words.AtEnd()) ParseStatement(words.Take("a statement"));
        // 0 can only mean that no peak was given, as the statement accepts nothing below 0.01.
        if (recipe.peak == 0) words.Fail("the recipe states no peak");
        if (recipe.effect.layers.empty() && recipe.notes.empty()) {
            words.Fail("the recipe has neither a layer nor a song");
        }
        return std::move(recipe);
    }

private:
    void ParseStatement(std::string_view word) {
        // clang-format off
        if (word == "peak") recipe.peak = words.Number({0.01, 0.95});
        else if (word == "loop") recipe.loop = words.Number({0.1, 30});
        else if (word == "echo") recipe.echo = {Mix(), words.Number({0.005, 2}), words.Number({0, 0.9})};
        else if (word == "reverb") recipe.reverb = {Mix(), words.Number({0.1, 10})};
        else if (word == "layer") AddLayer(recipe.effect);
        else if (word == "tempo") tempo = words.Number({20, 400});
        else if (word == "beats") beatsPerBar = words.Count({1, 12});
        else if (word == "swing") swing = words.Number({0.5, 0.75});
        else if (word == "instrument") ParseInstrument();
        else if (word == "pattern") ParseNamedPattern();
        else if (word == "section") ParseSection();
        else if (word == "song") ParseSong();
        else words.Fail(fmt::format("unknown word \"{}\"", word));
        // clang-format on
    }

    double Mix() { return words.Number({0, 1}); }

    // Enters the name before its contents are read. The reference stays valid while others are
    // added, because a map does not move its entries.
    template <class T>
    T& Define(Named<T>& known) {
        const auto [entry, isNew] = known.try_emplace(std::string(words.Take("a name")));
        if (!isNew) words.Fail(fmt::format("\"{}\" is defined twice", entry->first));
        return entry->second;
    }

    template <class T>
    const T& Find(const Named<T>& known, std::string_view kind) {
        const std::string_view name = words.Take(fmt::format("the {}'s name", kind));
        const auto found = known.find(name);
        if (found == known.end()) words.Fail(fmt::format("unknown {} \"{}\"", kind, name));
        return found->second;
    }

    void AddLayer(Instrument& instrument) {
        instrument.layers.push_back(ParseLayer(words));
        // The loop sets how long a steady layer is rendered. A song's `looping` counts only for
        // layers that come after the song.
        if (instrument.layers.back().steady && !recipe.loop) {
            words.Fail("a steady layer needs a \"loop\" before it");
        }
    }

    void ParseInstrument() {
        // The size before the addition is the index of the new instrument.
        Define(instruments) = recipe.instruments.size();
        Instrument& instrument = recipe.instruments.emplace_back();
        while (true) {
            // clang-format off
            if (words.Accept("level")) instrument.level = words.Number({0, 10});
            else if (words.Accept("pan")) instrument.pan = words.Number({-1, 1});
            else if (words.Accept("send")) instrument.send = words.Number({0, 4});
            else break;
            // clang-format on
        }
        while (words.Accept("layer")) AddLayer(instrument);
        if (instrument.layers.empty()) words.Fail("the instrument has no layer");
    }

    void ParseNamedPattern() {
        Pattern& pattern = Define(patterns);
        pattern = ParsePattern(words, beatsPerBar);
    }

    void ParseSection() {
        Pattern& section = Define(sections);
        // Fixes the length in beats now, so a later `beats` does not change this section.
        section.beats = words.Count({1, 128}) * beatsPerBar;
        while (words.Accept("play")) ParsePlay(section);
    }

    void ParsePlay(Pattern& section) {
        const std::size_t instrument = Find(instruments, "instrument");
        const Pattern& pattern = Find(patterns, "pattern");
        const int shift = words.Accept("transpose") ? words.Count({-48, 48}) : 0;
        const double level = words.Accept("level") ? words.Number({0, 10}) : 1;
        // A section of 16 beats takes a pattern of 8 twice. For one of 6 the quotient rounds to 3,
        // and 18 beats do not match. A pattern far too long rounds to 0 times and fails as well.
        // The tolerance absorbs rounding in steps such as a third of a beat.
        const long times = std::lround(section.beats / pattern.beats);
        if (std::abs(times * pattern.beats - section.beats) > 1e-6) {
            words.Fail("the pattern does not fill the section evenly");
        }
        for (long time = 0; time < times; ++time) {
            for (const Note& note : pattern.notes) {
                // Every `play` starts again at the section's first beat, so the patterns of one
                // section sound together. Transposition adds to the key, and levels multiply.
                section.notes.push_back({time * pattern.beats + note.start, note.length,
                                         note.key + shift, note.level * level, instrument});
            }
        }
    }

    void ParseSong() {
        if (tempo == 0) words.Fail("a song needs a \"tempo\" before it");
        double beat = 0;
        do {
            const Pattern& section = Find(sections, "section");
            // Works on a copy, since the song may use the same section again.
            for (Note note : section.notes) {
                // Swing stretches the two halves of a beat differently, so a length cannot be
                // converted by itself: both ends are converted and subtracted. The end must be
                // found before `start` is overwritten with seconds.
                const double end = SecondsAt(beat + note.start + note.length);
                note.start = SecondsAt(beat + note.start);
                note.length = end - note.start;
                recipe.notes.push_back(note);
            }
            beat += section.beats;
            // Checked after each section, which stops a long song before all of it has been laid
            // out.
            if (SecondsAt(beat) > LongestSong) words.Fail("the song is over ten minutes long");
        } while (!words.Accept("end"));
        // Replaces the length given by an earlier `loop`.
        if (words.Accept("looping")) recipe.loop = SecondsAt(beat);
    }

    /// Swing moves the middle of every beat.
    double SecondsAt(double beat) const {
        // With a swing of 0.6, beat 2.5 has whole = 2 and halves = 1, so it falls at 2.6 beats, or
        // 1.3 seconds at tempo 120. Whole beats stay in place, and a swing of 0.5 changes nothing.
        const double whole = std::floor(beat);
        const double halves = 2 * (beat - whole);
        const double swung = halves < 1 ? halves * swing : std::lerp(swing, 1.0, halves - 1);
        return (whole + swung) * 60 / tempo;
    }

    Words words;
    Recipe recipe;
    // 0 until stated; `ParseSong` refuses to divide by it.
    double tempo = 0;
    double swing = 0.5;
    int beatsPerBar = 4;
    Named<std::size_t> instruments;
    Named<Pattern> patterns;
    Named<Pattern> sections;
};

}  // namespace

Recipe ParseRecipe(std::string_view text, const std::string& source) {
    return Parser(Words(text, source)).Parse();
}

}  // namespace sound
