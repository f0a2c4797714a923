#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"

namespace engine {
class Label;
class SceneLoad;
class Slider;
}  // namespace engine

namespace game {

/// "{0}%" of a progress of 0..1, in whole percents; a half goes to the even neighbour.
std::string LoadingPercentText(float progress);

/// The boot screen. It loads the main menu in the background with its activation held back, fills
/// its bar once the menu is ready, closes the scene's iris and only then lets the menu in. It reads
/// no table, no save and no network. The scene must hold an iris, or the menu never comes.
class UILoadingLogin : public engine::Component {
public:
    engine::Ref<engine::Slider> loadingBar;
    engine::Ref<engine::Label> txtPercent;
    /// Game seconds of the fill, which starts only once the menu is ready.
    float timeToFill = 2;
    engine::Ease ease = engine::Ease::OutQuad;

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Routine Boot();
    void Fill();
    void Show(float progress);
    void Finish();

    std::shared_ptr<engine::SceneLoad> asyncLoad;
};

}  // namespace game
