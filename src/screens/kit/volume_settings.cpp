/*
 * Keeps each volume in the preferences and passes changes on to the `AudioManager` when there is
 * one. Without it, a volume that was never stored reads as 1, and storing changes the preference
 * alone.
 */
#include "screens/kit/volume_settings.h"

#include "engine/storage/storage.h"
#include "engine/ui/slider.h"
#include "foundation/sound/audio_manager.h"

namespace game {

using namespace engine;

float StoredMusicVolume() {
    const auto audio = AudioManager::instance;
    return Preferences().GetFloat(AudioManager::MusicVolumeKey, audio ? audio->volumeMusic : 1);
}

float StoredSFXVolume() {
    const auto audio = AudioManager::instance;
    return Preferences().GetFloat(AudioManager::SFXVolumeKey, audio ? audio->volumeSFX : 1);
}

void ShowStoredVolumes(Slider* music, Slider* sfx) {
    // A notifying set would run the slider's listeners as if the player had moved it.
    if (music) music->SetValueWithoutNotify(StoredMusicVolume());
    if (sfx) sfx->SetValueWithoutNotify(StoredSFXVolume());
}

void StoreMusicVolume(float volume) {
    Preferences().SetFloat(AudioManager::MusicVolumeKey, volume);
    if (const auto audio = AudioManager::instance) audio->SetAllVolumeMusic(volume);
}

void StoreSFXVolume(float volume) {
    Preferences().SetFloat(AudioManager::SFXVolumeKey, volume);
    if (const auto audio = AudioManager::instance) audio->SetAllVolumeSFX(volume);
}

}  // namespace game
