#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace game {

/// The settings panel: the player's name, avatar and id, and the music and effects volumes, which
/// apply at once and are stored in the preferences. It opens the language panel. It lives on an
/// object that stays active, and follows changes of name and avatar while it does.
class UISetting : public engine::Component {
public:
    engine::Ref<engine::SceneObject> uiContent;
    engine::Ref<engine::SceneObject> uiLanguage;
    /// Each may be absent.
    engine::Ref<engine::Slider> sliderMusic;
    engine::Ref<engine::Slider> sliderSFX;
    engine::Ref<engine::Label> textDisplayName;
    engine::Ref<engine::Image> imgAvatar;
    engine::Ref<engine::Label> txtPlayerID;

    /// Fills the panel from the preferences and the player record, and shows it.
    void LoadUI();
    void OnClickedLanguage();
    void OnSliderMusicChanged();
    void OnSliderSFXChanged();
    void OnChangedNameProfile(const std::string& name);
    void OnChangedAvatar(const std::string& avatar);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
