#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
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

/// Truncates toward zero, stopping at the ends of `Whole`; NaN gives 0.
template <std::integral Whole>
Whole SaturatingTruncate(double value) {
    using Limits = std::numeric_limits<Whole>;
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::lowest())) return Limits::lowest();
    return static_cast<Whole>(value);
}

}  // namespace game
