#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace game {

/// One entry of a weighted draw.
struct ItemWeightRandom {
    std::string item;
    int lv = 0;
    /// Relative to the other entries. Only a weight above 0 takes part.
    int weight = 0;
};

/// The first running sum that is at least `value`, or the last one. The sums ascend.
std::size_t FindCumulativeWeight(std::span<const float> cumulativeWeights, float value);

/// Draws among its own copies of the items, each as often as its weight says. It has a generator
/// of its own, so a draw does not disturb the other random numbers of the game. Without a seed that
/// generator comes from the run at the first draw, so a picker kept for the process, as a table's
/// is, draws the same in every run of one seed.
template <std::derived_from<ItemWeightRandom> T = ItemWeightRandom>
class WeightedRandomUtil {
public:
    /// Leaves the sequence of draws to the seed of the run.
    static constexpr int NoSeed = -1;

    explicit WeightedRandomUtil(int seed = NoSeed) {
        if (seed != NoSeed) seeded.emplace(seed);
    }

    explicit WeightedRandomUtil(const std::vector<T>& list) : WeightedRandomUtil() {
        for (const T& item : list) Add(item, static_cast<float>(item.weight));
    }

    /// Null gives an empty picker.
    explicit WeightedRandomUtil(const std::vector<T>* list) : WeightedRandomUtil() {
        if (!list) return;
        for (const T& item : *list) Add(item, static_cast<float>(item.weight));
    }

    /// A weight that is not above 0 is logged and refused.
    void Add(T item, float weight) {
        if (!(weight > 0)) return engine::LogError("Weight must higher than 0");
        items.push_back(std::move(item));
        totalWeight += weight;
        cumulativeWeights.push_back(totalWeight);
    }

    bool Empty() const { return items.empty(); }

    /// Throws `std::logic_error` when it is empty. The reference lasts until the picker changes.
    const T& GetRandomItem() {
        if (Empty()) throw std::logic_error("Empty list");
        engine::RandomGenerator& random = seeded ? *seeded : ofTheRun.Get();
        const auto draw = static_cast<float>(random.PreciseValue() * totalWeight);
        return items[BinarySearch(draw)];
    }

    void Clear() {
        items.clear();
        cumulativeWeights.clear();
        totalWeight = 0;
    }

    float TotalWeight() const { return totalWeight; }

    /// Nothing calls it yet.
    void DebugPrint() const {
        for (std::size_t i = 0; i < items.size(); ++i) {
            engine::LogInfo("Item: {0}, Cumulative Weight: {1}", items[i].item,
                            cumulativeWeights[i]);
        }
    }

private:
    std::size_t BinarySearch(float value) const {
        return FindCumulativeWeight(cumulativeWeights, value);
    }

    std::vector<T> items;
    std::vector<float> cumulativeWeights;
    /// The last of `cumulativeWeights`, made by the same sum.
    float totalWeight = 0;
    std::optional<engine::RandomGenerator> seeded;
    engine::RunRandom ofTheRun;
};

}  // namespace game
