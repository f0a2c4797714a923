/*
 * Finds the value of a curve at a time by locating the segment around it and blending its two
 * ends, by equal steps or equal ratios.
 */
#include <cmath>

#include "recipe.h"

namespace sound {
namespace {

template <class Blend>
double ValueAt(const std::vector<Curve::Point>& points, double time, Blend blend) {
    // Needs at least one point, which the constructor of `Curve` supplies.
    if (time <= points.front().time) return points.front().value;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Curve::Point& from = points[i - 1];
        const Curve::Point& to = points[i];
        if (time >= to.time) continue;
        return blend(from.value, to.value, (time - from.time) / (to.time - from.time));
    }
    return points.back().value;
}

}  // namespace

double Curve::At(double time) const {
    return ValueAt(points, time, [](double a, double b, double t) { return a + (b - a) * t; });
}

// Divides by a segment's starting value, so that must not be 0. Halfway from 100 to 400 it gives
// 200, where `At` gives 250.
double Curve::GeometricAt(double time) const {
    return ValueAt(points, time,
                   [](double a, double b, double t) { return a * std::pow(b / a, t); });
}

}  // namespace sound
