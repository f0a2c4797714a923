#pragma once

#include "recipe.h"
#include "samples.h"

/// The effects that all of a sound's layers share. Each adds to `mix` what it makes of `send`,
/// lengthening it by the tail.
namespace sound {

void AddEcho(Stereo& mix, const Stereo& send, const Echo& echo);
void AddReverb(Stereo& mix, const Stereo& send, const Reverb& reverb);

}  // namespace sound
