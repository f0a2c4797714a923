#pragma once

#include "words.h"

namespace sound {

/// Reads what follows the word `layer`, up to the first word that is no setting of a layer.
Layer ParseLayer(Words& words);

}  // namespace sound
