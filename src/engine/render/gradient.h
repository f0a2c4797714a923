#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// A colour over 0..1, from separate keys for the colour and the alpha, each list in rising order.
/// Outside its keys it holds the nearest one; without any it is opaque white.
struct Gradient {
    struct ColorKey {
        float at = 0;
        /// Its alpha is not read.
        Color color;
    };
    struct AlphaKey {
        float at = 0;
        float alpha = 1;
    };

    Gradient() = default;
    /// Through these colours and their alphas, evenly spaced.
    Gradient(std::initializer_list<Color> stops);

    Color At(float progress) const;

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
};

}  // namespace engine
