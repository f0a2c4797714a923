#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// Sums of saved and table numbers, which stop at the ends of `int` instead of overflowing.
namespace game {

constexpr int SaturateToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return SaturateToInt(std::int64_t{a} + b);
}

constexpr int SaturatingSubtract(int a, int b) {
    return SaturateToInt(std::int64_t{a} - b);
}

constexpr std::int64_t SaturatingAdd64(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int64_t>;
    return b + (b > 0 ? std::min(a, Limits::max() - b) : std::max(a, Limits::min() - b));
}

}  // namespace game
