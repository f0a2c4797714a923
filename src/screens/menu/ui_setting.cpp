#include "screens/menu/ui_setting.h"

#include "engine/render/text/rich_text.h"
#include "engine/storage/storage.h"
#include "foundation/events/game_event_publisher.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/sprites/sprite_resource_manager.h"
#include "game_data/player/game_data_manager.h"

namespace game {

using namespace engine;

namespace {

const Sprite* AvatarSprite(std::string_view avatar) {
    const auto sprites = SpriteResourceManager::Instance();
    return sprites ? sprites->GetIconCommon(avatar) : nullptr;
}

void WriteName(const Ref<Label>& label, std::string_view name) {
    if (label) label->SetText(Literal(name));
}

float StoredVolume(std::string_view key, float current) {
    return Preferences().GetFloat(key, current);
}

}  // namespace

void UISetting::OnEnable() {
    if (sliderMusic) {
        sliderMusic->OnValueChanged.Clear();
        sliderMusic->OnValueChanged.Add(this, &UISetting::OnSliderMusicChanged);
    }
    if (sliderSFX) {
        sliderSFX->OnValueChanged.Clear();
        sliderSFX->OnValueChanged.Add(this, &UISetting::OnSliderSFXChanged);
    }
    WriteName(textDisplayName, GameDataManager::PlayerMe().Profile.displayName);
    GameEventPublisher::OnChangedNameProfileE.Add(this, &UISetting::OnChangedNameProfile);
    GameEventPublisher::OnChangedAvatarE.Add(this, &UISetting::OnChangedAvatar);
}

void UISetting::OnDisable() {
    if (sliderMusic) sliderMusic->OnValueChanged.Clear();
    if (sliderSFX) sliderSFX->OnValueChanged.Clear();
    GameEventPublisher::OnChangedNameProfileE.Remove(this, &UISetting::OnChangedNameProfile);
    GameEventPublisher::OnChangedAvatarE.Remove(this, &UISetting::OnChangedAvatar);
}

void UISetting::LoadUI() {
    const AudioManager* audio = AudioManager::instance.Get();
    if (sliderMusic) {
        sliderMusic->SetValue(
            StoredVolume(AudioManager::MusicVolumeKey, audio ? audio->volumeMusic : 1));
    }
    if (sliderSFX) {
        sliderSFX->SetValue(StoredVolume(AudioManager::SFXVolumeKey, audio ? audio->volumeSFX : 1));
    }
    if (uiContent) uiContent->SetActive(true);
    const ClientDataPlayer& player = GameDataManager::PlayerMe();
    if (txtPlayerID) txtPlayerID->SetText("PlayerID: " + Literal(player.PlayerId));
    if (imgAvatar) imgAvatar->sprite = AvatarSprite(player.Profile.avatar);
}

void UISetting::OnClickedLanguage() {
    if (uiLanguage) uiLanguage->SetActive(true);
}

void UISetting::OnSliderMusicChanged() {
    if (!sliderMusic) return;
    const float volume = sliderMusic->Value();
    Preferences().SetFloat(AudioManager::MusicVolumeKey, volume);
    if (AudioManager::instance) AudioManager::instance->SetAllVolumeMusic(volume);
}

void UISetting::OnSliderSFXChanged() {
    if (!sliderSFX) return;
    const float volume = sliderSFX->Value();
    Preferences().SetFloat(AudioManager::SFXVolumeKey, volume);
    if (AudioManager::instance) AudioManager::instance->SetAllVolumeSFX(volume);
}

void UISetting::OnChangedNameProfile(const std::string& name) {
    WriteName(textDisplayName, name);
}

void UISetting::OnChangedAvatar(const std::string& avatar) {
    if (imgAvatar) imgAvatar->sprite = AvatarSprite(avatar);
}

}  // namespace game
