#pragma once

#include <string>

#include "recipe.h"
#include "samples.h"

namespace sound {

/// The finished sound at its stated peak; one recipe always gives the same samples. Throws
/// `RecipeError` when it is silent.
Stereo MixDown(const Recipe& recipe);

/// The bytes of a 16-bit WAV file, with one channel when both sides are alike.
std::string EncodeWav(const Stereo& sound);

}  // namespace sound
