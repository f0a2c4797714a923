/*
 * Connects the sliders and the button while the component is enabled, and stops game time from
 * LoadUI until HideUI or the button sets it going again.
 */
#include "screens/battle/ui_battle_setting.h"

#include "battle/flow/battle_ports.h"
#include "engine/core/time.h"
#include "foundation/scenes/scene_name.h"
#include "screens/boot/leave_for_scene.h"
#include "screens/kit/punch_scale.h"
#include "screens/kit/volume_settings.h"

namespace game {

using namespace engine;

// Clearing before adding keeps a handler from being attached twice, but it also drops listeners
// that others have added.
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
    StoreMusicVolume(volume);
}

void UIBattleSetting::OnSliderSFXChanged(float volume) {
    StoreSFXVolume(volume);
}

void UIBattleSetting::OnClickedOK() {
    // The time scale is global, so without this the main menu would start with its time stopped.
    Time::SetScale(1);
    if (btnConfirmEnd) {
        if (const auto punch = btnConfirmEnd->Get<ButtonPunchScale>()) punch->SetEnabled(false);
        // Leaving happens once: further presses are shut out before the board is cleared.
        btnConfirmEnd->interactable = false;
    }
    // Emptied before the scene changes. If no board is registered, the battle is left all the
    // same.
    if (BattleBoard* board = Supplier<BattleBoard>::Find()) board->ClearDataSaveBattle();
    LeaveForScene(SceneName::Main_Menu);
}

}  // namespace game
