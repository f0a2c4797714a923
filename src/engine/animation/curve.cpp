#include "engine/animation/curve.h"

#include <algorithm>

namespace engine {
namespace {

using Key = Curve::Key;

/// The key at any index: before and after the real ones lie their repeats or their held values.
Key KeyAt(const Curve& curve, int index) {
    const std::vector<Key>& keys = curve.keys;
    const int count = static_cast<int>(keys.size());
    if (index >= 0 && index < count) return keys[index];
    const int direction = index < 0 ? -1 : 1;
    if (!curve.loops) {
        const int nearest = std::clamp(index, 0, count - 1);
        return {keys[nearest].at + static_cast<float>(index - nearest), keys[nearest].value};
    }
    // Keys at both 0 and 1 are one moment of the loop; a spin gains their difference each lap.
    const bool closed = keys.front().at == 0 && keys.back().at == 1;
    const Vec3 gain = closed ? keys.back().value - keys.front().value : Vec3{0};
    const Key key = KeyAt(curve, index - direction * (closed ? count - 1 : count));
    const auto lap = static_cast<float>(direction);
    return {key.at + lap, key.value + gain * lap};
}

Vec3 Slope(const Key& from, const Key& to) {
    return (to.value - from.value) / (to.at - from.at);
}

/// The harmonic mean of the slopes on both sides, and flat at a turning point.
Vec3 Tangent(const Curve& curve, int index) {
    const Key key = KeyAt(curve, index);
    const Vec3 before = Slope(KeyAt(curve, index - 1), key);
    const Vec3 after = Slope(key, KeyAt(curve, index + 1));
    Vec3 tangent{0};
    for (int axis = 0; axis < 3; ++axis) {
        const float product = before[axis] * after[axis];
        if (product > 0) tangent[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return tangent;
}

}  // namespace

Vec3 Curve::At(float progress) const {
    const auto later = std::ranges::upper_bound(keys, progress, {}, &Key::at);
    const int next = static_cast<int>(later - keys.begin());
    const Key from = KeyAt(*this, next - 1);
    const Key to = KeyAt(*this, next);
    const float span = to.at - from.at;
    const float t = (progress - from.at) / span;
    if (!smooth) return Lerp(from.value, to.value, t);

    const Vec3 bend = Tangent(*this, next - 1) * (1 - t) - Tangent(*this, next) * t;
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + bend * (span * t * (1 - t));
}

}  // namespace engine
