/*
 * Stops game time while the pause panel is open and passes the volume sliders on to the stored
 * preferences and the running audio.
 */
#include "screens/battle/ui_pause_battle.h"

#include "engine/core/time.h"
#include "engine/storage/storage.h"
#include "foundation/scenes/zq_scene_manager.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/constants/game_sounds.h"
#include "screens/kit/volume_settings.h"

namespace game {

using namespace engine;

void UIPauseBattle::LoadUI() {
    ShowStoredVolumes(sliderMusic.Get(), sliderSFX.Get());
    Time::SetScale(0);
    uiContent->SetActive(true);
}

void UIPauseBattle::OnSliderMusicChanged(float volume) {
    // Stored even when no AudioManager exists, so LoadUI can show the value later.
    Preferences().SetFloat(AudioManager::MusicVolumeKey, volume);
    if (const auto audio = AudioManager::instance) {
        audio->SetVolumeMusic(GameMusicLibrary::MENU, volume);
    }
}

void UIPauseBattle::OnSliderSFXChanged(float volume) {
    Preferences().SetFloat(AudioManager::SFXVolumeKey, volume);
    if (const auto audio = AudioManager::instance) audio->volumeSFX = volume;
}

void UIPauseBattle::OnClickedUnPause() {
    Time::SetScale(1);
    uiContent->SetActive(false);
}

void UIPauseBattle::OnClickQuitBattle() {
    // The time scale would otherwise stay at 0 after the battle is left, and the main menu would
    // start with game time stopped.
    Time::SetScale(1);
    ZQSceneManager::LoadLevel(SceneName::Main_Menu);
}

}  // namespace game
