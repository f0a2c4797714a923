/*
 * Finds the entry that a weighted draw falls on, by binary search.
 */
#include "foundation/helpers/weighted_random_util.h"

#include <algorithm>

namespace game {

std::size_t FindCumulativeWeight(std::span<const float> cumulativeWeights, float value) {
    if (cumulativeWeights.empty()) return 0;
    const auto first = cumulativeWeights.begin();
    // With sums 1, 3, 6 a value of 2 gives 1; 7 gives 2, as the last sum is not searched.
    return std::lower_bound(first, cumulativeWeights.end() - 1, value) - first;
}

}  // namespace game
