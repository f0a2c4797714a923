#pragma once

#include "engine/ui/button.h"
#include "engine/ui/slider.h"

namespace game {

/// The battle's settings: the two volumes, and a button that abandons the battle for the main
/// menu. The saved board is emptied and nothing is paid. The game is paused while it is open.
class UIBattleSetting : public engine::Component {
public:
    engine::Ref<engine::SceneObject> uiContent;
    /// Each of these may be absent.
    engine::Ref<engine::Button> btnConfirmEnd;
    engine::Ref<engine::Slider> sliderMusic;
    engine::Ref<engine::Slider> sliderSFX;

    void LoadUI();
    void HideUI();
    void OnSliderMusicChanged(float volume);
    void OnSliderSFXChanged(float volume);
    void OnClickedOK();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
