/*
 * Renders one layer for one stroke. `Excite` makes the raw wave, from oscillators, noise or a
 * plucked string; formants and filters colour it; and a last pass applies drive, envelope, tremolo
 * and gain. Phases are counted in cycles rather than radians, and `step` is the phase gained per
 * sample. A steady layer has no envelope: it is rendered a little longer than the loop and faded
 * at both ends, so that the surplus can be wrapped onto the start.
 */
#include "synth.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace sound {
namespace {

constexpr double Pi = std::numbers::pi;
/// Pitches and cutoffs are looked up once in this many samples.
constexpr std::size_t ControlStep = 8;
// In seconds, and also the extra length rendered for a steady layer.
constexpr double LoopCrossfade = 0.05;

double TimeOf(std::size_t sample) {
    return static_cast<double>(sample) / SampleRate;
}

// Works for negative phases too: -0.25 becomes 0.75.
double Wrapped(double phase) {
    return phase - std::floor(phase);
}

double Swing(const Wobble& wobble, double time) {
    return wobble.rate == 0 ? 0 : std::sin(2 * Pi * wobble.rate * time);
}

// A pitch set on the layer replaces the note's. The ratio multiplies either one, and vibrato bends
// the result by semitones: 440 Hz at ratio 2, bent up by 1, is about 932 Hz.
double FrequencyAt(const Layer& layer, const Stroke& stroke, double time) {
    const double pitch = layer.pitch ? layer.pitch->GeometricAt(time) : stroke.frequency;
    const double semitones = layer.vibrato.depth.At(time) * Swing(layer.vibrato, time);
    return pitch * layer.ratio.GeometricAt(time) * std::exp2(semitones / 12);
}

/// A saw whose jump is rounded by a polynomial, which keeps its overtones from aliasing.
double Saw(double phase, double step) {
    const double naive = 2 * phase - 1;
    // Only the sample on each side of the jump is corrected. Both corrections bring the wave to 0
    // at the jump itself, where the plain saw leaps from 1 to -1.
    if (phase < step) return naive + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return naive - std::pow(1 - (1 - phase) / step, 2);
    return naive;
}

/// The same rounding for a corner at phase 0.
double Corner(double phase, double step) {
    // Falls from 1 at the corner to 0 one step away, leaving the rest of the wave untouched.
    const double near = std::max(0.0, 1 - std::min(phase, 1 - phase) / step);
    return near * near * near * step * 4 / 3;
}

double Shape(const Layer& layer, double phase, double step, double time) {
    switch (layer.wave) {
        case Wave::Saw: return Saw(phase, step);
        case Wave::Square:
            // The difference of two shifted saws is a pulse without offset: a width of 0.25 gives
            // 1.5 for a quarter of the cycle and -0.5 for the rest.
            return Saw(phase, step) - Saw(Wrapped(phase + layer.width.At(time)), step);
        case Wave::Triangle:
            // The trough at phase 0 is raised and the peak at 0.5 is lowered.
            return 1 - 4 * std::abs(phase - 0.5) + Corner(phase, step) -
                   Corner(Wrapped(phase + 0.5), step);
        default: return std::sin(2 * Pi * phase);
    }
}

void AddOscillator(Samples& out, const Layer& layer, const Stroke& stroke, int copy) {
    // Spreads the copies evenly from -1 to 1, so three get -1, 0 and 1. A single copy stays at 0,
    // which avoids a division by zero.
    const double spread = layer.unison > 1 ? 2.0 * copy / (layer.unison - 1) - 1 : 0;
    const double detune = std::exp2(spread * layer.unisonCents / 1200);
    // Detuned copies add up by power, so their sum stays about as loud as one.
    const double gain = 1 / std::sqrt(layer.unison);
    // Starts the copies at different phases, so that they do not all peak together.
    double cycles = copy * 0.31;
    double step = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double time = TimeOf(i);
        if (i % ControlStep == 0) step = FrequencyAt(layer, stroke, time) * detune / SampleRate;
        const double index = layer.fmIndex.At(time);
        const double bend = index > 0 ? index * std::sin(2 * Pi * cycles * layer.fmRatio) : 0;
        // At half the sample rate or above a tone would fold back to a false pitch, so it is left
        // out while its phase runs on.
        if (step < 0.5)
            out[i] += gain * Shape(layer, Wrapped(cycles + bend / (2 * Pi)), step, time);
        cycles += step;
    }
}

void FillWithNoise(Samples& out, unsigned seed) {
    std::mt19937 random(seed);
    // Scales the generator's 32-bit output to -1 to 1 by hand, because the results of the standard
    // distributions differ between libraries.
    for (float& sample : out) sample = static_cast<float>(random() / 2147483648.0 - 1);
}

/// A string: one period of noise, fed back through an average that dulls it as it rings.
void Pluck(Samples& out, const Layer& layer, const Stroke& stroke) {
    FillWithNoise(out, stroke.seed);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double period = SampleRate / FrequencyAt(layer, stroke, TimeOf(i));
        // The half sample makes up for the delay of averaging two neighbours, which would lower
        // the pitch. The minimum of 3 ensures that `at + 1` still lies before `i`.
        const double back = static_cast<double>(i) - std::max(period, 3.0) + 0.5;
        // The first period stays as noise and is what the string repeats.
        if (back < 1) continue;
        const auto at = static_cast<std::size_t>(back);
        const double early = out[at - 1] + out[at];
        // Interpolates between two neighbouring averages, so the period need not be a whole number
        // of samples. 0.499 in place of a half lets even the lowest tones die away.
        out[i] = 0.499 * std::lerp(early, double{out[at] + out[at + 1]}, Wrapped(back));
    }
}

/// A state-variable filter, which stays stable however fast it is swept.
Samples Filtered(Samples samples, const Filter& filter) {
    const double damping = 1 / filter.q;
    double g = 0, scale = 0, bandState = 0, lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % ControlStep == 0) {
            // The tangent grows without bound toward half the sample rate, so a cutoff must stay
            // below it; the parser allows at most 20000 Hz.
            g = std::tan(Pi * filter.cutoff.GeometricAt(TimeOf(i)) / SampleRate);
            scale = 1 / (1 + g * (g + damping));
        }
        const double high = (samples[i] - (g + damping) * bandState - lowState) * scale;
        const double band = g * high + bandState;
        const double low = g * band + lowState;
        bandState = g * high + band;
        lowState = g * band + low;
        // The band output peaks at `q`, so multiplying by the damping brings its peak to 1
        // whatever the width.
        samples[i] = filter.pass == Pass::Low    ? low
                     : filter.pass == Pass::High ? high
                                                 : band * damping;
    }
    return samples;
}

Samples Voiced(const Samples& samples, const std::vector<Filter>& formants) {
    Samples sum(samples.size());
    for (const Filter& formant : formants) {
        // Every formant filters the original samples, not the result of the one before.
        const Samples band = Filtered(samples, formant);
        for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += 2 * band[i];
    }
    return sum;
}

/// From 1 to exactly 0 over `length`, quickly at first, as a struck thing fades.
double Fall(double time, double length) {
    // A length of 0 gives 0 without dividing. Halfway through, 0.5 cubed leaves 0.125.
    const double left = time < length ? 1 - time / length : 0;
    return left * left * left;
}

double EnvelopeAt(const Envelope& envelope, double hold, double time) {
    // Time stops for attack and decay at `hold`, so the release starts from the level reached,
    // even in the middle of the attack.
    const double held = std::min(time, hold);
    // With a decay of 0.2 and a sustain of 0.5, 0.1 seconds after the attack the level is 0.5 +
    // 0.5 * 0.125 = 0.5625. An attack of 0 skips the division.
    const double level =
        held < envelope.attack
            ? held / envelope.attack
            : std::lerp(envelope.sustain, 1.0, Fall(held - envelope.attack, envelope.decay));
    return time <= hold ? level : level * Fall(time - hold, envelope.release);
}

/// The end of a steady layer wraps round onto its start. There tones add up by level, noise by
/// power.
double CrossfadeAt(Wave wave, double loop, double time) {
    // 0.02 seconds past the loop the end has a level of 0.6, while the start it lands on has 0.4,
    // which makes 1. For noise the sine makes the squares add up to 1.
    const double level =
        std::clamp(std::min(time, loop + LoopCrossfade - time) / LoopCrossfade, 0.0, 1.0);
    return wave == Wave::Noise ? std::sin(level * Pi / 2) : level;
}

Samples Excite(const Layer& layer, const Stroke& stroke, double seconds) {
    Samples out(SampleCount(seconds));
    if (layer.wave == Wave::Noise) {
        FillWithNoise(out, stroke.seed);
    } else if (layer.wave == Wave::Pluck) {
        Pluck(out, layer, stroke);
    } else {
        // Only oscillators are doubled by `unison`; noise and plucks ignore it.
        for (int copy = 0; copy < layer.unison; ++copy) AddOscillator(out, layer, stroke, copy);
    }
    return out;
}

}  // namespace

Samples Synthesize(const Layer& layer, const Stroke& stroke) {
    const Envelope& envelope = layer.envelope;
    const double strike = envelope.attack + envelope.decay;
    const bool sustains = envelope.sustain > 0;
    // A layer that sustains lasts as long as its note. One that does not rings for attack and
    // decay, however long the note is, and `hold` overrules both.
    const double hold = layer.hold.value_or(sustains ? stroke.length.value_or(strike) : strike);
    Samples out =
        Excite(layer, stroke, layer.steady ? stroke.loop + LoopCrossfade : hold + envelope.release);

    if (!layer.formants.empty()) out = Voiced(out, layer.formants);
    for (const Filter& filter : layer.filters) out = Filtered(std::move(out), filter);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double time = TimeOf(i);
        // Drive comes before the envelope, so the distortion stays the same while the sound fades.
        const double driven = layer.drive > 0 ? std::tanh(out[i] * layer.drive) : out[i];
        // Tremolo only lowers the level: by nothing at the top of its swing, by the full depth at
        // the bottom.
        const double dip = layer.tremolo.depth.At(time) * (1 - Swing(layer.tremolo, time)) / 2;
        const double level = layer.steady ? CrossfadeAt(layer.wave, stroke.loop, time)
                                          : EnvelopeAt(envelope, hold, time);
        out[i] = driven * level * layer.gain.At(time) * (1 - dip);
    }
    return out;
}

}  // namespace sound
