#pragma once

#include <functional>
#include <string>

#include "battle/flow/battle_ports.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace game {

/// The iris between two scenes: a round hole in a black cover that closes on a point as a scene
/// ends, and opens again from nothing as the next one begins. Its animations run in real time.
/// `fadedInScene` tells the next scene that the last one ended closed; a scene that starts with it
/// set shows its iris closed from its first frame.
class UIFadeScene : public ManualSingletonMono<UIFadeScene>, public SceneIris {
public:
    /// Its scale is the size of the hole: nothing shows at 0, and everything from about 10. Its
    /// position is a point of the iris's own space, in which it is the only thing that moves.
    engine::Ref<engine::SceneObject> mask;
    /// Covers everything outside the mask's rectangle, which the mask's own picture rounds off.
    engine::Ref<engine::SceneObject> blackBorder;
    /// Top, bottom, left and right of the mask: `blackBorder`'s parts, laid around it.
    engine::Ref<engine::SceneObject> borderParts[4];
    engine::Ease easeFadeOut = engine::Ease::OutQuad;

    /// Closes the iris on `maskPosReset` in 1 s, then sets `fadedInScene` and calls `onCompleted`.
    void FadeIn(engine::Vec3 maskPosReset, std::function<void()> onCompleted = {});
    /// Closes the iris as `FadeIn` does, then loads the scene at once.
    void FadeInScene(std::string sceneName, engine::Vec3 maskPosReset);
    /// Opens the iris from the middle: it stays closed for `timeDelay`, grows for half that long,
    /// and then clears `fadedInScene`.
    void FadeOutScene(float timeDelay) override;

private:
    void RegisterInstance() override;
    void UnregisterInstance() override;

    void ShowCover(bool shown);
    void SetHole(engine::Vec3 scale);
    /// Lays the border's parts around the mask as it stands.
    void FitBorder();
    engine::Tween ScaleHole(float to, float seconds);
};

}  // namespace game
