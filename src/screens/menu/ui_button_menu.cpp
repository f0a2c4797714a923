/*
 * Runs one tab button: dressing it, taking its tap and animating between the default and the
 * selected look. A tap goes through OnClick, which tells the owner first, then fades the old
 * button out and this one in. PrevSelectButton and isAnimating are shared by all buttons, so a
 * fade on one blocks taps on the others.
 */
#include "screens/menu/ui_button_menu.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/constants/game_sounds.h"

namespace game {

using namespace engine;

namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float CalmSeconds = 0.5f;

constexpr Color LockedBackground{0.7f, 0.7f, 0.7f, 1};
constexpr Color LockedText{0.5f, 0.5f, 0.5f, 1};

/// The lifts of the selected look, from the default look at 0.
constexpr float FrameLift = -40;
constexpr float IconLift = 80;
constexpr float TextLift = 25;

}  // namespace

void UIButtonMenu::OnDestroy() {
    tweens.KillAll();
}

void UIButtonMenu::LoadButton(int index, bool isDefault, bool fade, Switch callBack) {
    actionClick = std::move(callBack);
    if (btn) btn->OnClick.Clear();
    if (lockObj) lockObj->SetActive(isLock);
    if (bgImage) bgImage->color = isLock ? LockedBackground : colors::White;
    if (buttonText) {
        // DoFade drives the text's alpha, while the colors assigned here bring their own. Keeping
        // the old value stops the label of an unselected tab from showing up.
        const float alpha = buttonText->color.a;
        buttonText->color = isLock ? LockedText : colors::White;
        buttonText->color.a = alpha;
    }
    if (btn) {
        // A locked tab does not even take the press.
        btn->interactable = !isLock;
        if (!isLock) btn->OnClick.Add(this, &UIButtonMenu::OnClick);
    }
    idx = index;
    if (fade) StartRoutine(DoFade(isDefault));
    isSelect = !isDefault;
}

void UIButtonMenu::OnClick() {
    // A press during a fade is dropped without a sound; a press on the selected tab clicks but
    // changes nothing.
    if (isAnimating) return;
    if (AudioManager::instance) AudioManager::instance->Play(GameSFX::CLICK_CAMPAIGN);
    if (isSelect) return;
    // Called before PrevSelectButton moves on, so the callback still gets the tab being left.
    if (actionClick) actionClick(idx, PrevSelectButton ? PrevSelectButton->idx : -1);
    if (PrevSelectButton) {
        StartRoutine(PrevSelectButton->DoFade(true));
        PrevSelectButton->isSelect = false;
    }
    StartRoutine(DoFade(false));
    isSelect = true;
    PrevSelectButton = this;
}

Routine UIButtonMenu::DoFade(bool isDefault) {
    isAnimating = true;
    const bool selected = !isDefault;
    if (buttonRect)
        tweens.Add(TweenAnchoredMoveY(*buttonRect, selected ? FrameLift : 0, FadeSeconds));
    if (iconRect) tweens.Add(TweenAnchoredMoveY(*iconRect, selected ? IconLift : 0, FadeSeconds));
    if (buttonText) {
        tweens.Add(TweenAnchoredMoveY(buttonText->Object(), selected ? TextLift : 0, FadeSeconds));
        tweens.Add(TweenFade(*buttonText, selected ? 1.0f : 0.0f, FadeSeconds));
    }
    if (bgSelected) bgSelected->SetActive(selected);

    const Vec3 from = Object().LocalScale();
    for (float elapsed = 0; elapsed < FadeSeconds;) {
        // Time is added before it is used and the share is clamped, so the last step lands exactly
        // on scale 1. With 0.06 s frames the shares are 0.3, 0.6, 0.9 and 1.
        elapsed += Time::Delta();
        Object().SetLocalScale(
            glm::mix(from, Vec3{1}, std::clamp(elapsed / FadeSeconds, 0.0f, 1.0f)));
        co_await NextFrame();
    }
    tweens.Add(DelayedCall(*this, CalmSeconds, [] { isAnimating = false; }).InRealTime());
}

}  // namespace game
