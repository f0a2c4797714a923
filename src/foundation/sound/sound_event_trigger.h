#pragma once

#include <string>

#include "engine/ui/pointer.h"
#include "foundation/sound/audio_manager.h"

namespace game {

/// Plays a sound when the pointer goes down on its widget. No scene carries it yet.
class SoundEventTrigger : public engine::Component, public engine::PressHandler {
public:
    std::string OnClickSFX = "sfx_button_click";

private:
    void OnPointerDown(const engine::PointerData& /*pointer*/) override {
        if (AudioManager::instance) AudioManager::instance->Play(OnClickSFX);
    }
};

}  // namespace game
