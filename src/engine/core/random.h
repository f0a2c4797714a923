#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

namespace engine {

/// A small seeded generator that gives the same numbers with every standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed);

    std::uint64_t Bits();
    /// Within [0, 1).
    float Value();
    double PreciseValue();
    float Range(float min, float max);
    /// `max` is left out; `min` when the range is empty.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    template <class Items>
    void Shuffle(Items& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) {
            std::swap(items[i], items[Range(0, i + 1)]);
        }
    }

    /// One item of a list that is not empty, each as likely.
    template <class Items>
    auto& Pick(Items& items) {
        return items[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(items))))];
    }

    /// A generator of its own, seeded from this one: the run's seed decides it too.
    RandomGenerator Fork() { return RandomGenerator(Bits()); }

private:
    std::uint64_t state;
};

/// A generator of its own for something that may outlive a run, such as a table kept for the
/// process. It is forked from `Random` at its first draw after each `SeedRandom`, so what it gives
/// is decided by the run's seed alone, whatever ran before in the process.
class RunRandom {
public:
    RandomGenerator& Get();

private:
    RandomGenerator generator{0};
    /// Of the seeding that `generator` was forked in; 0 before the first fork.
    std::uint64_t seeding = 0;
};

/// The generator of the game's rules.
RandomGenerator& Random();
/// The generator for what is only seen, so that adding a spark never changes a battle.
RandomGenerator& CosmeticRandom();
/// Seeds both.
void SeedRandom(std::uint64_t seed);

}  // namespace engine
