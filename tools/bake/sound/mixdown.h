#pragma once

#include "recipe.h"
#include "samples.h"

namespace sound {

/// The finished sound at its stated peak; one recipe always gives the same samples. Throws
/// `RecipeError` when it is silent.
Stereo MixDown(const Recipe& recipe);

}  // namespace sound
