#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Three values over a clip's progress 0..1, given by keys. A smooth curve never overshoots them.
/// Outside its keys it holds the nearest one, or, when it loops, runs from the last to the first.
struct Curve {
    struct Key {
        float at = 0;
        Vec3 value{0};
    };

    /// At least one, in rising order.
    std::vector<Key> keys;
    bool smooth = true;
    bool loops = false;

    Vec3 At(float progress) const;
};

}  // namespace engine
