#pragma once

#include <array>
#include <cmath>
#include <vector>

namespace sound {

inline constexpr int SampleRate = 44100;

using Samples = std::vector<float>;
/// Left and right, of one length.
using Stereo = std::array<Samples, 2>;

inline std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

}  // namespace sound
