#pragma once

#include <string>

#include "samples.h"

namespace sound {

/// The bytes of a 16-bit WAV file, with one channel when both sides are alike.
std::string EncodeWav(const Stereo& sound);

}  // namespace sound
