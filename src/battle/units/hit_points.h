#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

/// Arithmetic on hit points and damage, which stops at the ends of 64 bits instead of overflowing.
namespace game::HitPoints {

inline constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t Least = std::numeric_limits<std::int64_t>::min();

constexpr std::int64_t Add(std::int64_t a, std::int64_t b) {
    if (b > 0) return a > Most - b ? Most : a + b;
    return a < Least - b ? Least : a + b;
}

constexpr std::int64_t Subtract(std::int64_t a, std::int64_t b) {
    if (b > 0) return a < Least + b ? Least : a - b;
    return a > Most + b ? Most : a - b;
}

/// Toward zero; NaN gives 0.
inline std::int64_t Truncate(float amount) {
    if (std::isnan(amount)) return 0;
    if (amount >= static_cast<float>(Most)) return Most;
    return amount <= static_cast<float>(Least) ? Least : static_cast<std::int64_t>(amount);
}

}  // namespace game::HitPoints
