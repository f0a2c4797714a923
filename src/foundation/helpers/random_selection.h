#pragma once

#include <span>

namespace game {

/// A range of whole numbers, both ends included, and the chance that a draw falls into it.
struct RandomSelection {
    int minValue = 0;
    int maxValue = 0;
    float probability = 0;

    int GetValue() const;
    /// -1 when the draw lies beyond the sum of the probabilities.
    static int GetRandomValue(std::span<const RandomSelection> selections);
};

}  // namespace game
