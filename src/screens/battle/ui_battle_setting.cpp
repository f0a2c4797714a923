#include "screens/battle/ui_battle_setting.h"

#include "battle/flow/battle_ports.h"
#include "engine/core/time.h"
#include "engine/storage/storage.h"
#include "foundation/scenes/scene_name.h"
#include "foundation/sound/audio_manager.h"
#include "screens/boot/leave_for_scene.h"
#include "screens/kit/punch_scale.h"

namespace game {

using namespace engine;

void ShowStoredVolumes(Slider* music, Slider* sfx) {
    const auto audio = AudioManager::instance;
    const float musicVolume = audio ? audio->volumeMusic : 1;
    const float sfxVolume = audio ? audio->volumeSFX : 1;
    if (music) {
        music->SetValueWithoutNotify(
            Preferences().GetFloat(AudioManager::MusicVolumeKey, musicVolume));
    }
    if (sfx) {
        sfx->SetValueWithoutNotify(Preferences().GetFloat(AudioManager::SFXVolumeKey, sfxVolume));
    }
}

void UIBattleSetting::OnEnable() {
    if (sliderMusic) {
        sliderMusic->OnValueChanged.Clear();
        sliderMusic->OnValueChanged.Add(this, &UIBattleSetting::OnSliderMusicChanged);
    }
    if (sliderSFX) {
        sliderSFX->OnValueChanged.Clear();
        sliderSFX->OnValueChanged.Add(this, &UIBattleSetting::OnSliderSFXChanged);
    }
    if (btnConfirmEnd) {
        btnConfirmEnd->OnClick.Clear();
        btnConfirmEnd->OnClick.Add(this, &UIBattleSetting::OnClickedOK);
    }
}

void UIBattleSetting::OnDisable() {
    if (sliderMusic) sliderMusic->OnValueChanged.Clear();
    if (sliderSFX) sliderSFX->OnValueChanged.Clear();
    if (btnConfirmEnd) btnConfirmEnd->OnClick.Clear();
}

void UIBattleSetting::LoadUI() {
    ShowStoredVolumes(sliderMusic.Get(), sliderSFX.Get());
    uiContent->SetActive(true);
    Time::SetScale(0);
}

void UIBattleSetting::HideUI() {
    uiContent->SetActive(false);
    Time::SetScale(1);
}

void UIBattleSetting::OnSliderMusicChanged(float volume) {
    Preferences().SetFloat(AudioManager::MusicVolumeKey, volume);
    if (const auto audio = AudioManager::instance) audio->SetAllVolumeMusic(volume);
}

void UIBattleSetting::OnSliderSFXChanged(float volume) {
    Preferences().SetFloat(AudioManager::SFXVolumeKey, volume);
    if (const auto audio = AudioManager::instance) audio->SetAllVolumeSFX(volume);
}

void UIBattleSetting::OnClickedOK() {
    Time::SetScale(1);
    if (btnConfirmEnd) {
        if (const auto punch = btnConfirmEnd->Get<ButtonPunchScale>()) punch->SetEnabled(false);
        btnConfirmEnd->interactable = false;
    }
    if (BattleBoard* board = Supplier<BattleBoard>::Find()) board->ClearDataSaveBattle();
    LeaveForScene(SceneName::Main_Menu);
}

}  // namespace game
