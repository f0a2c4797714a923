/*
 * Reuses one widget for every toast: `Show` resets what the last message left, then starts a
 * delayed fade and a delayed drift, whose end hides the widget.
 */
#include "screens/kit/ui_floating_text.h"

#include "engine/tween/tweens.h"

namespace game {

void UIFloatingText::RegisterInstance() {
    ManualSingletonMono::RegisterInstance();
    Supplier<Toast>::Register(*this);
}

void UIFloatingText::Show(std::string_view message) {
    // An earlier drift left alive would hide the new message when it completed.
    tweens.KillAll();
    content->SetActive(false);
    txt->SetText(std::string(message));
    content->Rect().SetAnchoredPosition({0, 0});
    content->SetActive(true);
    canvasGroup->alpha = 1;

    // The fade joins the list only when the hold ends, so a new toast can cancel either stage.
    const auto fade = [this] { tweens.Add(engine::TweenFade(*canvasGroup, 0, timeHide)); };
    tweens.Add(engine::DelayedCall(*this, duration, fade).InRealTime());
    tweens.Add(engine::TweenLocalMoveY(*content, moveY, timeHide)
                   .Delayed(delayMove)
                   .Eased(engine::Ease::Linear)
                   .OnComplete([shown = content] { shown->SetActive(false); }));
}

void ShowToast(std::string_view message) {
    if (const auto toast = UIFloatingText::Instance()) toast->Show(message);
}

}  // namespace game
