#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {

/// Keeps a stereo mix below full scale. It turns the level down at once for a peak and lets it
/// back up over about a fifth of a second; a mix that stays under the ceiling passes unchanged.
class Limiter {
public:
    static constexpr float Ceiling = 0.95f;

    /// Left and right samples alternate.
    void Apply(std::span<float> samples) {
        for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
            level = std::max(
                {level * Recovery, Ceiling, std::abs(samples[i]), std::abs(samples[i + 1])});
            samples[i] *= Ceiling / level;
            samples[i + 1] *= Ceiling / level;
        }
    }

private:
    static constexpr float Recovery = 0.99992f;

    float level = Ceiling;
};

}  // namespace engine
