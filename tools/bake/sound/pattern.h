#pragma once

#include "words.h"

namespace sound {

/// A phrase of music, on no instrument yet. Its times are in beats.
struct Pattern {
    double beats = 0;
    std::vector<Note> notes;
};

/// Reads the steps per beat, and then steps up to the word `end`.
Pattern ParsePattern(Words& words, int beatsPerBar);

}  // namespace sound
