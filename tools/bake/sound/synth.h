#pragma once

#include "recipe.h"
#include "samples.h"

namespace sound {

/// How a layer is played.
struct Stroke {
    double frequency = 440;
    /// Until the release begins. Without one, the attack and the decay.
    std::optional<double> length;
    /// What a steady layer fills.
    double loop = 0;
    /// Chooses the noise.
    unsigned seed = 0;
};

/// One stroke of a layer, from silence to silence; its start, repeats and pan are the caller's.
Samples Synthesize(const Layer& layer, const Stroke& stroke);

}  // namespace sound
