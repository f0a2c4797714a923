/*
 * Reads a phrase written as a row of equal steps. A note or chord starts at its step and lasts one
 * step, `-` lengthens what is sounding, `.` is a rest, and `|` only checks the count. The step
 * counter gives both the start of each note and the length of the whole pattern.
 */
#include "pattern.h"

#include <array>
#include <ranges>

#include <fmt/core.h>

namespace sound {
namespace {

/// "C4", "F#3", "Bb5", or "x" for a drum's hit.
int ParseKey(const Words& words, std::string_view name) {
    // Semitones above C, indexed from the letter A.
    constexpr std::array Semitones{9, 11, 0, 2, 4, 5, 7};
    if (name == "x") return 69;
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if ((name.size() != 2 && !altered) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' ||
        name.back() > '8') {
        words.Fail(fmt::format("\"{}\" is not a note", name));
    }
    const int accidental = !altered ? 0 : name[1] == '#' ? 1 : -1;
    // "A4" gives 12 * 5 + 9 = 69, and "Bb5" gives 12 * 6 + 11 - 1 = 82.
    return 12 * (name.back() - '0' + 1) + Semitones[name[0] - 'A'] + accidental;
}

// `note` is a copy, so an accent applies to this chord alone. The mark must go before the names
// are split, as `ParseKey` would refuse it.
void AddChord(const Words& words, std::string_view chord, Note note, Pattern& pattern) {
    if (chord.ends_with('!') || chord.ends_with('?')) {
        note.level = chord.ends_with('!') ? 1.35 : 0.55;
        chord.remove_suffix(1);
    }
    for (const auto name : std::views::split(chord, '+')) {
        note.key = ParseKey(words, {name.begin(), name.end()});
        pattern.notes.push_back(note);
    }
}

}  // namespace

Pattern ParsePattern(Words& words, int beatsPerBar) {
    const int stepsPerBeat = words.Count({1, 16});
    const double stepBeats = 1.0 / stepsPerBeat;
    Pattern pattern;
    int steps = 0;
    // Notes from this index on are the ones that `-` lengthens. A rest moves it to the end of the
    // list, so a hold right after a rest fails.
    std::size_t firstSounding = 0;
    while (!words.Accept("end")) {
        const std::string_view word = words.Take("a note or \"end\"");
        if (word == "|") {
            // Counts from the pattern's start: with 4 steps per beat and 4 beats per bar, a `|`
            // may stand after 0, 16 or 32 steps.
            if (steps % (stepsPerBeat * beatsPerBar) != 0) words.Fail("the bar does not add up");
            continue;
        }
        if (word == "-") {
            if (firstSounding == pattern.notes.size()) words.Fail("there is no note to hold");
            for (Note& note : pattern.notes | std::views::drop(firstSounding)) {
                note.length += stepBeats;
            }
        } else {
            firstSounding = pattern.notes.size();
            if (word != ".") AddChord(words, word, {steps * stepBeats, stepBeats, 0, 1}, pattern);
        }
        ++steps;
    }
    if (steps == 0) words.Fail("the pattern is empty");
    // At 2 steps per beat, `C4 - . E4` lasts 2 beats: C4 sounds for 1 beat and E4 starts at 1.5.
    pattern.beats = static_cast<double>(steps) / stepsPerBeat;
    return pattern;
}

}  // namespace sound
