#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "pipe_board/board_ports.h"

namespace game {

/// The toast: one line that shows, holds, then fades as it drifts up. A new one takes its place at
/// once. The hold is real time, the fade and the drift game time.
class UIFloatingText : public ManualSingletonMono<UIFloatingText>, public Toast {
public:
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Label> txt;
    float duration = 1.2f;
    float timeHide = 0.4f;
    float delayMove = 1.2f;
    /// The local height that it drifts to.
    float moveY = 120;

    void Show(std::string_view message) override;

private:
    void RegisterInstance() override;

    engine::TweenList tweens;
};

/// Shows the scene's toast.
void ShowToast(std::string_view message);

}  // namespace game
