#pragma once

#include "engine/ui/slider.h"

namespace game {

/// Pauses the battle, with the two volumes, a way back in and a way out. Quitting keeps the saved
/// board, so the battle can be taken up again from the main menu.
class UIPauseBattle : public engine::Component {
public:
    engine::Ref<engine::SceneObject> uiContent;
    /// Both may be absent. The scene binds them.
    engine::Ref<engine::Slider> sliderMusic;
    engine::Ref<engine::Slider> sliderSFX;

    void LoadUI();
    /// Changes the menu's track, the single music source.
    void OnSliderMusicChanged(float volume);
    /// Holds for the effects that start from now on.
    void OnSliderSFXChanged(float volume);
    void OnClickedUnPause();
    void OnClickQuitBattle();
};

}  // namespace game
