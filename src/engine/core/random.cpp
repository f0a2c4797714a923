/*
 * Draws repeatable random numbers: `Bits` advances the state, and the other draws shape its
 * result, so equal seeds and equal calls give equal values. Seeding raises a count, by which a
 * `RunRandom` notices at its next `Get` that it must fork again.
 */
#include "engine/core/random.h"

#include <cmath>

namespace engine {

RandomGenerator::RandomGenerator(std::uint64_t seed) : state(seed) {}

// SplitMix64.
std::uint64_t RandomGenerator::Bits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBu;
    return bits ^ (bits >> 31);
}

float RandomGenerator::Value() {
    // Keeps 24 bits, which a `float` holds exactly, so 1 is never reached.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

double RandomGenerator::PreciseValue() {
    return static_cast<double>(Bits() >> 11) * 0x1p-53;
}

float RandomGenerator::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as the span can exceed `int`. For 0 and 3 the count is 3, giving 0, 1 or 2.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    // The root spreads points evenly by area: a value of 0.25 gives radius 0.5, which encloses a
    // quarter of the circle.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomGenerator::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

namespace {

/// Counts the seedings, the unseeded start included.
std::uint64_t seedings = 1;

}  // namespace

RandomGenerator& RunRandom::Get() {
    if (seeding != seedings) {
        generator = Random().Fork();
        seeding = seedings;
    }
    return generator;
}

RandomGenerator& Random() {
    static RandomGenerator generator(0);
    return generator;
}

RandomGenerator& CosmeticRandom() {
    static RandomGenerator generator(1);
    return generator;
}

void SeedRandom(std::uint64_t seed) {
    ++seedings;
    RandomGenerator source(seed);
    // Assigned in place, so references handed out earlier remain valid.
    Random() = source.Fork();
    CosmeticRandom() = source.Fork();
}

}  // namespace engine
