#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace game {

/// A point of a grid. Not in use.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int(int x, int y) : x(x), y(y) {}
};

}  // namespace game

namespace game::GameMath {

/// Unlike `std::clamp` it takes crossed bounds: the lower one is tested first.
template <class Number>
constexpr Number Clamp(Number value, Number min, Number max) {
    if (value < min) return min;
    return value > max ? max : value;
}

using engine::CeilToInt;

inline float Pow(float base, float exponent) {
    return std::pow(base, exponent);
}

}  // namespace game::GameMath
