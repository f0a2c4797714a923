#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

enum class Family { Sine, Quad, Cubic, Back, Elastic, Bounce };
enum class Side { In, Out, InOut };

constexpr float ElasticPeriod = 0.3f;

float ElasticIn(float t, float amplitude) {
    amplitude = std::max(amplitude, 1.0f);
    const float phase = std::asin(1 / amplitude);
    return amplitude * std::exp2(10 * (t - 1)) * std::sin(phase + (1 - t) * 2 * Pi / ElasticPeriod);
}

/// Not the mirror of `ElasticIn`: with an amplitude above 1 that would first swing back beyond the
/// start. This one leaves the start onward and swings about the end.
float ElasticOut(float t, float amplitude) {
    amplitude = std::max(amplitude, 1.0f);
    const float phase = std::asin(1 / amplitude);
    return 1 + amplitude * std::exp2(-10 * t) * std::sin(t * 2 * Pi / ElasticPeriod - phase);
}

/// A fall and three rebounds, each half as long as the last.
float BounceOut(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float top) { return (x - middle) * (x - middle) + top; };
    if (x < 1) return arc(0, 0);
    if (x < 2) return arc(1.5f, 0.75f);
    if (x < 2.5f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * Pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Elastic: return ElasticIn(t, overshoot);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

float EaseOut(Family family, float t, float overshoot) {
    if (family == Family::Elastic) return ElasticOut(t, overshoot);
    return 1 - EaseIn(family, 1 - t, overshoot);
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot) {
    t = Clamp01(t);
    if (ease == Ease::Linear || t == 0 || t == 1) return t;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    const auto side = static_cast<Side>(index % 3);
    if (side == Side::In) return EaseIn(family, t, overshoot);
    if (side == Side::Out) return EaseOut(family, t, overshoot);

    // Each half covers half the way, so it needs a stronger pull to swing as far.
    if (family == Family::Back) overshoot *= 1.525f;
    return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2
                    : (1 + EaseOut(family, 2 * t - 1, overshoot)) / 2;
}

}  // namespace engine
