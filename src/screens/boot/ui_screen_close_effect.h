#pragma once

#include <functional>
#include <string>

#include "engine/scene/routine.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "foundation/singletons/manual_singleton_mono.h"

namespace game {

/// The curtain between two scenes: a top and a bottom panel that meet in the middle, with a ring
/// over the seam. Closing slides them together with a door's sound and then loads the next scene
/// in the background; each curtain opens by itself when it is enabled, so the new scene's curtain
/// opens where the old one closed. While the battle tutorial is current, a curtain that is enabled
/// outside the battle sends the player straight into it. Everything runs in real time.
class UIScreenCloseEffect : public ManualSingletonMono<UIScreenCloseEffect> {
public:
    /// Shown while the curtain moves or stands closed, hidden once it is open.
    engine::Ref<engine::SceneObject> uiContent;
    /// Moved by their anchored y; 0 is closed for both, and open is the canvas's height above and
    /// below.
    engine::Ref<engine::SceneObject> topSection;
    engine::Ref<engine::SceneObject> bottomSection;
    /// Turned once by every move.
    engine::Ref<engine::SceneObject> centerCircle;
    engine::Ease animationEase = engine::Ease::InOutQuad;
    /// The rectangle of the canvas that holds the panels, taken whenever the curtain is enabled.
    engine::Ref<engine::RectTransform> canvasRect;
    /// The running opening, if any.
    engine::Sequence sequenceClose;

    /// Closes in 1 s, then loads the scene in the background.
    void CloseScreen(std::string sceneName);
    void CloseScreenUtilSceneLoaded(std::string sceneName);
    /// Closes at once, silently, and loads the scene in the background.
    void HARDCloseScreenUtilSceneLoaded(std::string sceneName);
    /// From closed: a frame, 0.5 s, then 1 s of opening. `onComplete` runs before the curtain
    /// hides.
    void OpenScreen(std::function<void()> onComplete = {});
    /// Puts the panels a screen's height in pixels out, the top one up and the rest down.
    void SetPanelsToClosedPosition();

private:
    void OnEnable() override;
    void UnregisterInstance() override;

    void TakeCanvas();
    /// Shows the curtain and stops what moves its parts.
    void Hold();
    void Shut();
    /// The moves of both panels to `top` and `-top`, and a full turn of the ring, over 1 s.
    engine::Sequence Slide(float top);
    float Height() const;
    engine::Routine Opening(std::function<void()> onComplete);
    engine::Routine Closing(std::string sceneName);
    void MoveOut(std::function<void()> onComplete);
    void MoveIn(std::string sceneName);

    /// The routine that waits to start a move, and the closing, which nothing else stops.
    engine::RoutineHandle pending;
    engine::Sequence closing;
};

}  // namespace game
