/*
 * Adds echo and reverb to a mix from a separate send. Both are built on one feedback delay: the
 * echo uses a single long one, the reverb eight short ones side by side, whose sum then passes
 * through a chain of all-pass filters. The mix is lengthened first, because the delays write only
 * as far as their output reaches.
 */
#include "room.h"

#include <algorithm>

namespace sound {
namespace {

/// Lengths in samples with no common factor, so that their echoes do not pile up.
constexpr std::array<std::size_t, 8> CombDelays{1103, 1193, 1279, 1361, 1427, 1493, 1559, 1621};
constexpr std::array<std::size_t, 4> DiffuserDelays{557, 439, 337, 223};
// Added to the right side's delays so that the two sides differ, which makes the reverb sound
// wide.
constexpr std::size_t RightSideSpread = 26;
/// Keeps feedback away from denormal numbers, which are slow.
constexpr float Floor = 1e-18f;

/// Adds `input` delayed again and again, duller each time round.
void AddRepeats(Samples& out, const Samples& input, std::size_t delay, float feedback, float gain) {
    Samples line(delay);
    float dulled = 0;
    // `at` runs round the line as a ring. Each slot is read before it is overwritten, so what
    // comes out went in `delay` samples earlier.
    for (std::size_t i = 0, at = 0; i < out.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
        out[i] += gain * line[at];
        // A low-pass inside the loop: high tones lose more on each round than low ones.
        dulled += 0.65f * (line[at] - dulled);
        // Past the end of the input only the feedback goes in, and the tail rings out.
        line[at] = (i < input.size() ? input[i] : 0) + feedback * dulled + Floor;
    }
}

/// An all-pass filter: it smears each echo into many.
void Diffuse(Samples& samples, std::size_t delay) {
    Samples line(delay);
    for (std::size_t i = 0, at = 0; i < samples.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
        const float fed = samples[i] + 0.5f * line[at] + Floor;
        // Subtracting the fed sample evens out the gain over all frequencies, so only the timing
        // is smeared.
        samples[i] = line[at] - 0.5f * fed;
        line[at] = fed;
    }
}

void Lengthen(Stereo& mix, std::size_t size) {
    for (Samples& side : mix) side.resize(std::max(side.size(), size));
}

}  // namespace

void AddEcho(Stereo& mix, const Stereo& send, const Echo& echo) {
    // Also keeps an unset echo, whose delay is 0, from reaching the delay line.
    if (echo.mix == 0) return;
    // Counts the repeats until they fall to a thousandth: a feedback of 0.5 gives about 11. The
    // lower bound avoids the logarithm of 0.
    const double audibleRepeats = 1 + std::log(0.001) / std::log(std::max(echo.feedback, 0.001));
    Lengthen(mix, send[0].size() + SampleCount(audibleRepeats * echo.delay));
    for (const int side : {0, 1}) {
        AddRepeats(mix[side], send[side], SampleCount(echo.delay), echo.feedback, echo.mix);
    }
}

void AddReverb(Stereo& mix, const Stereo& send, const Reverb& reverb) {
    // Also guards the division by `seconds` below.
    if (reverb.mix == 0) return;
    Lengthen(mix, send[0].size() + SampleCount(reverb.seconds + 0.1));
    for (const int side : {0, 1}) {
        Samples wet(mix[side].size());
        for (const std::size_t comb : CombDelays) {
            const std::size_t delay = comb + side * RightSideSpread;
            // A longer delay goes round less often and so must lose more each time. This way all
            // combs reach a thousandth after `seconds`: for 1103 samples and 1 second the feedback
            // is about 0.84.
            const double feedback = std::pow(0.001, delay / (reverb.seconds * SampleRate));
            AddRepeats(wet, send[side], delay, feedback, reverb.mix / 4);
        }
        // In series, each filter multiplying the echoes of the one before.
        for (const std::size_t delay : DiffuserDelays) Diffuse(wet, delay + side * RightSideSpread);
        for (std::size_t i = 0; i < wet.size(); ++i) mix[side][i] += wet[i];
    }
}

}  // namespace sound
