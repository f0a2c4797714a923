/*
 * Holds the one mixer and the one listener of the process, and passes each started voice to
 * whichever of them exists.
 */
#include "engine/audio/audio_system.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace engine::audio {
namespace {

std::unique_ptr<Mixer> mixer;
std::function<void(std::string_view)> listener;

}  // namespace

void Open(AudioOptions options) {
    listener = std::move(options.listener);
    if (!options.output) return;
    try {
        mixer = std::make_unique<Mixer>();
    } catch (const std::runtime_error& error) {
        // `mixer` stays null here, and callers then skip the output, as they do when none was
        // asked for.
        LogWarning("Running without sound: {}", error.what());
    }
}

void Close() {
    mixer.reset();
    listener = nullptr;
}

Mixer* Output() {
    return mixer.get();
}

void Start(const Voice& voice, float volume) {
    if (listener) listener(voice.clip->name);
    if (mixer) mixer->Start(voice, volume);
}

}  // namespace engine::audio
