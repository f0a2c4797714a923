#pragma once

#include "engine/audio/audio_options.h"
#include "engine/audio/mixer.h"

/// Where sounds go, for the runtime and the audio classes. The game uses `AudioSource`.
namespace engine::audio {

void Open(AudioOptions options);
void Close();

/// Null when there is no output.
Mixer* Output();
/// Tells the listener and the output.
void Start(const Voice& voice, float volume);

}  // namespace engine::audio
