/*
 * Connects the volume sliders to the stored settings and mirrors the player's name and avatar.
 * OnEnable attaches the slider handlers and the two profile events, and OnDisable detaches them.
 * LoadUI reads the stored values into the widgets, while later changes arrive through the
 * handlers.
 */
#include "screens/menu/ui_setting.h"

#include "engine/render/text/rich_text.h"
#include "foundation/events/game_event_publisher.h"
#include "game_data/player/game_data_manager.h"
#include "screens/kit/icons.h"
#include "screens/kit/volume_settings.h"

namespace game {

using namespace engine;

namespace {

// Literal keeps a player-chosen name from being read as text markup.
void WriteName(const Ref<Label>& label, std::string_view name) {
    if (label) label->SetText(Literal(name));
}

}  // namespace

void UISetting::OnEnable() {
    if (sliderMusic) {
        // Clearing first leaves this panel's handler as the only one, whatever was attached
        // before.
        sliderMusic->OnValueChanged.Clear();
        sliderMusic->OnValueChanged.Add(this, &UISetting::OnSliderMusicChanged);
    }
    if (sliderSFX) {
        sliderSFX->OnValueChanged.Clear();
        sliderSFX->OnValueChanged.Add(this, &UISetting::OnSliderSFXChanged);
    }
    // The name is filled here and not in LoadUI; from then on OnChangedNameProfile keeps it
    // current.
    WriteName(textDisplayName, GameDataManager::PlayerMe().Profile.displayName);
    GameEventPublisher::OnChangedNameProfileE.Add(this, &UISetting::OnChangedNameProfile);
    GameEventPublisher::OnChangedAvatarE.Add(this, &UISetting::OnChangedAvatar);
}

void UISetting::OnDisable() {
    if (sliderMusic) sliderMusic->OnValueChanged.Clear();
    if (sliderSFX) sliderSFX->OnValueChanged.Clear();
    // These events are shared with other listeners, so only this panel's handlers are taken off,
    // whereas the sliders are cleared whole.
    GameEventPublisher::OnChangedNameProfileE.Remove(this, &UISetting::OnChangedNameProfile);
    GameEventPublisher::OnChangedAvatarE.Remove(this, &UISetting::OnChangedAvatar);
}

void UISetting::LoadUI() {
    if (sliderMusic) sliderMusic->SetValue(StoredMusicVolume());
    if (sliderSFX) sliderSFX->SetValue(StoredSFXVolume());
    if (uiContent) uiContent->SetActive(true);
    const ClientDataPlayer& player = GameDataManager::PlayerMe();
    if (txtPlayerID) txtPlayerID->SetText("PlayerID: " + Literal(player.PlayerId));
    if (imgAvatar) imgAvatar->sprite = CommonIcon(player.Profile.avatar);
}

void UISetting::OnClickedLanguage() {
    if (uiLanguage) uiLanguage->SetActive(true);
}

void UISetting::OnSliderMusicChanged() {
    if (!sliderMusic) return;
    StoreMusicVolume(sliderMusic->Value());
}

void UISetting::OnSliderSFXChanged() {
    if (!sliderSFX) return;
    StoreSFXVolume(sliderSFX->Value());
}

void UISetting::OnChangedNameProfile(const std::string& name) {
    WriteName(textDisplayName, name);
}

void UISetting::OnChangedAvatar(const std::string& avatar) {
    if (imgAvatar) imgAvatar->sprite = CommonIcon(avatar);
}

}  // namespace game
