/*
 * Renders a recipe to stereo samples. The effect's layers and then the notes are added to a dry
 * mix and, in parallel, to a send that feeds echo and reverb. What follows depends on its order:
 * the offset is removed, a loop's tail is folded back onto its start, and only then is the peak
 * measured, because both earlier steps change it. Trimming comes last, as its threshold is
 * relative to the final peak, and is left out for loops, whose length must stay exact.
 */
#include "mixdown.h"

#include <algorithm>
#include <map>
#include <numbers>
#include <tuple>

#include "room.h"
#include "synth.h"

namespace sound {
namespace {

// Grows `to` when needed but never shortens it, so sounds can be added in any order and may
// overlap.
void Add(Samples& to, const Samples& from, std::size_t start, float gain) {
    to.resize(std::max(to.size(), start + from.size()));
    for (std::size_t i = 0; i < from.size(); ++i) to[start + i] += gain * from[i];
}

// `stroke` is a copy, so the seeds counted up here do not reach the caller.
Stereo Play(const Instrument& instrument, Stroke stroke) {
    Stereo out;
    for (const Layer& layer : instrument.layers) {
        const double pan = std::clamp(instrument.pan + layer.pan, -1.0, 1.0);
        // Keeps the power constant across the stereo field: in the middle both sides get sin(pi/4)
        // = 0.707, at pan 1 the right gets 1 and the left 0.
        const auto gain = [](double towards) {
            return std::sin((1 + towards) * std::numbers::pi / 4);
        };
        for (int repeat = 0; repeat < layer.repeats; ++repeat) {
            // Gives each layer and each repeat its own noise.
            ++stroke.seed;
            const Samples samples = Synthesize(layer, stroke);
            const std::size_t start = SampleCount(layer.start + repeat * layer.repeatInterval);
            Add(out[0], samples, start, instrument.level * gain(-pan));
            Add(out[1], samples, start, instrument.level * gain(pan));
        }
    }
    return out;
}

/// A tune has few distinct notes, so each is synthesised once.
void AddNotes(const Recipe& recipe, Stereo& mix, Stereo& send) {
    // The length is keyed in samples, so lengths that differ only by rounding share an entry.
    // Level and start are left out, as they are applied when the note is added.
    std::map<std::tuple<std::size_t, int, std::size_t>, Stereo> played;
    for (const Note& note : recipe.notes) {
        const Instrument& instrument = recipe.instruments[note.instrument];
        const auto [entry, isNew] =
            played.try_emplace({note.instrument, note.key, SampleCount(note.length)});
        if (isNew) {
            // Key 69 gives 440 Hz, and 12 keys more double it. The seed depends on the key alone,
            // not on the note's place in the song.
            entry->second = Play(instrument, {440 * std::exp2((note.key - 69) / 12.0), note.length,
                                              recipe.loop.value_or(0), note.key * 100u});
        }
        for (const int side : {0, 1}) {
            const std::size_t start = SampleCount(note.start);
            Add(mix[side], entry->second[side], start, note.level);
            Add(send[side], entry->second[side], start, note.level * instrument.send);
        }
    }
}

/// Takes out any offset and the rumble below hearing, which would only use up headroom.
void RemoveOffset(Samples& samples) {
    // The filter needs room to settle after the last sample, so that the sound does not end in a
    // step.
    samples.resize(samples.size() + SampleCount(0.1));
    double offset = 1e-18;
    for (float& sample : samples) {
        // `offset` slowly follows the signal, and subtracting it leaves the faster movement.
        offset += 0.002 * (sample - offset + 1e-18);
        sample -= offset;
    }
}

/// What rings on past the end is heard at the start, as it would be the second time round.
void WrapTail(Samples& samples, std::size_t length) {
    // A tail longer than the loop is folded several times. With a length of 100, sample 250 lands
    // on 50.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

// One factor serves both sides, which preserves the panning.
void Normalize(Stereo& mix, double peak) {
    float highest = 0;
    for (const Samples& side : mix) {
        for (const float sample : side) highest = std::max(highest, std::abs(sample));
    }
    if (highest < 1e-6f) throw RecipeError("the sound is silent");
    for (Samples& side : mix) {
        for (float& sample : side) sample *= peak / highest;
    }
}

// Ends because `Normalize` has left a sample at the peak, far above the threshold. Both sides are
// cut together to stay of one length.
void TrimSilence(Stereo& mix, double threshold) {
    while (std::max(std::abs(mix[0].back()), std::abs(mix[1].back())) < threshold) {
        for (Samples& side : mix) side.pop_back();
    }
}

}  // namespace

Stereo MixDown(const Recipe& recipe) {
    Stereo mix = Play(recipe.effect, {.loop = recipe.loop.value_or(0)});
    // The effect goes into the send in full; notes are scaled by their instrument's `send`.
    Stereo send = mix;
    AddNotes(recipe, mix, send);
    // Echo and reverb both read `send`, so the reverb does not take up the echo's repeats.
    AddEcho(mix, send, recipe.echo);
    AddReverb(mix, send, recipe.reverb);
    for (Samples& side : mix) {
        RemoveOffset(side);
        if (recipe.loop) WrapTail(side, SampleCount(*recipe.loop));
    }
    Normalize(mix, recipe.peak);
    if (!recipe.loop) TrimSilence(mix, recipe.peak / 1000);
    return mix;
}

}  // namespace sound
