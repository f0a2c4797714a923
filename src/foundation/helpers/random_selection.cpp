#include "foundation/helpers/random_selection.h"

#include "engine/core/random.h"

namespace game {

int RandomSelection::GetValue() const {
    if (maxValue <= minValue) return minValue;
    const auto count = static_cast<std::uint64_t>(std::int64_t{maxValue} - minValue + 1);
    return static_cast<int>(minValue + static_cast<std::int64_t>(engine::Random().Bits() % count));
}

int RandomSelection::GetRandomValue(std::span<const RandomSelection> selections) {
    const float draw = engine::Random().Value();
    float sum = 0;
    for (const RandomSelection& selection : selections) {
        sum += selection.probability;
        if (draw <= sum) return selection.GetValue();
    }
    return -1;
}

}  // namespace game
