#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A sound as its recipe describes it; docs/sounds.md explains the language. Times are seconds.
namespace sound {

/// A value over time: straight between its points, level before the first and after the last.
struct Curve {
    struct Point {
        double time;
        double value;
    };

    Curve(double constant = 0) : points{{0, constant}} {}
    double At(double time) const;
    /// Moves by equal ratios in place of equal steps, as a frequency is heard.
    double GeometricAt(double time) const;

    std::vector<Point> points;
};

enum class Wave { Sine, Triangle, Saw, Square, Noise, Pluck };
enum class Pass { Low, High, Band };

struct Filter {
    Pass pass;
    Curve cutoff;
    double q = 0.707;
};

struct Envelope {
    double attack = 0.002;
    double decay = 0.2;
    double sustain = 0;
    double release = 0.02;
};

struct Wobble {
    double rate = 0;
    Curve depth;
};

/// One oscillator and all that shapes it.
struct Layer {
    Wave wave;
    /// Without one, the note's.
    std::optional<Curve> pitch;
    Curve ratio = 1;
    Curve gain = 1;
    Curve width = 0.5;
    Envelope envelope;
    std::optional<double> hold;
    bool steady = false;
    double start = 0;
    int repeats = 1;
    double repeatInterval = 0;
    int unison = 1;
    double unisonCents = 0;
    double fmRatio = 1;
    Curve fmIndex;
    Wobble vibrato;
    Wobble tremolo;
    double drive = 0;
    /// Side by side, where `filters` follow one another.
    std::vector<Filter> formants;
    std::vector<Filter> filters;
    double pan = 0;
};

struct Instrument {
    std::vector<Layer> layers;
    double level = 1;
    double pan = 0;
    /// Its share in the echo and the reverb.
    double send = 1;
};

struct Note {
    double start;
    double length;
    /// In semitones; 69 is the A of 440 Hz.
    int key;
    double level;
    std::size_t instrument;
};

struct Echo {
    double mix = 0;
    double delay = 0;
    double feedback = 0;
};

struct Reverb {
    double mix = 0;
    double seconds = 0;
};

struct Recipe {
    double peak = 0;
    /// The length, when the sound loops.
    std::optional<double> loop;
    Echo echo;
    Reverb reverb;
    /// The layers outside any instrument, played once at the start.
    Instrument effect;
    std::vector<Instrument> instruments;
    std::vector<Note> notes;
};

struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws `RecipeError` with "source:line: cause".
Recipe ParseRecipe(std::string_view text, const std::string& source);

}  // namespace sound
