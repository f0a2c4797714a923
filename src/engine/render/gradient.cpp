/*
 * Blends between the two keys around a position. Colour and alpha are looked up separately and
 * joined at the end, so their keys need not line up.
 */
#include "engine/render/gradient.h"

#include <algorithm>

#include "engine/core/math.h"

namespace engine {
namespace {

template <class Key, class Value>
Value Blend(const std::vector<Key>& keys, Value Key::*value, float progress) {
    if (keys.empty()) return Key{}.*value;
    // The first key beyond `progress`, so `from.at <= progress < to.at` below and the two are
    // never equal.
    const auto next = std::ranges::upper_bound(keys, progress, {}, &Key::at);
    if (next == keys.begin()) return keys.front().*value;
    if (next == keys.end()) return keys.back().*value;
    const Key& from = next[-1];
    const Key& to = *next;
    return Lerp(from.*value, to.*value, InverseLerp(from.at, to.at, progress));
}

}  // namespace

Gradient::Gradient(std::initializer_list<Color> stops) {
    // Subtracting as a float keeps an empty list from wrapping around, and the minimum of 1 keeps
    // a single stop from dividing by zero. Three stops land at 0, 0.5 and 1.
    const float gaps = std::max(stops.size() - 1.0f, 1.0f);
    for (const Color& stop : stops) {
        const float at = colorKeys.size() / gaps;
        colorKeys.push_back({at, stop});
        alphaKeys.push_back({at, stop.a});
    }
}

Color Gradient::At(float progress) const {
    return Blend(colorKeys, &ColorKey::color, progress)
        .WithAlpha(Blend(alphaKeys, &AlphaKey::alpha, progress));
}

}  // namespace engine
