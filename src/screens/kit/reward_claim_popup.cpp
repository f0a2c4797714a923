/*
 * Fills the popup with one reward, plays its entrance and, when allowed, starts a countdown to its
 * closing. The background button and the countdown both end in `ClosePopup`, which shrinks the
 * content away, hides it and then runs the caller's callback. Entrance and exit share one tween
 * list and clear it before they start, so the later animation replaces the earlier.
 */
#include "screens/kit/reward_claim_popup.h"

#include <utility>

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"

namespace game {

using namespace engine;

void RewardClaimPopup::RegisterInstance() {
    ManualSingletonMono::RegisterInstance();
    if (const auto button = backgroundOverlay->Get<Button>()) {
        button->OnClick.Add(this, &RewardClaimPopup::ClosePopup);
    }
}

void RewardClaimPopup::ShowRewardPopup(const Sprite* sprite, int amount, std::string_view name,
                                       std::function<void()> onClosed, float customAutoCloseDelay) {
    rewardSprite = sprite;
    rewardAmount = amount;
    rewardName = name;
    onPopupClosed = std::move(onClosed);
    uiContent->SetActive(true);
    titleText->SetText(fmt::format("You Got \n<color=green>{}!", rewardName));
    rewardIcon->sprite = rewardSprite;
    rewardAmountText->SetText(fmt::format("x{}", rewardAmount));
    PlayEntrance();
    if (!autoCloseEnabled) return;
    // The countdown of an earlier showing would otherwise close this one too soon.
    autoClose.Stop();
    const float delay = customAutoCloseDelay > 0 ? customAutoCloseDelay : autoCloseDelay;
    autoClose = StartRoutine(CloseAfter(delay));
}

void RewardClaimPopup::PlayEntrance() {
    constexpr Color Glow{1, 1, 0.7f, 1};
    SceneObject& icon = rewardIcon->Object();
    SceneObject& amount = rewardAmountText->Object();
    // The last showing may have been cut off in the middle of its spin or its bounce.
    tweens.KillAll();
    icon.SetLocalRotation(NoRotation);
    amount.SetLocalScale(1);
    popupContainer->SetLocalScale(0);
    backgroundOverlay->alpha = 0;
    icon.SetLocalScale(0);
    rewardIcon->color = colors::White;

    // Four yoyo legs bring the glow back to white, and two bring the amount back to scale 1; an
    // odd number would leave them at the far end.
    tweens.Add(
        Sequence(*this)
            .Append(TweenFade(*backgroundOverlay, 0.6f, 0.5f * popupDuration))
            .Append(TweenScale(*popupContainer, 1, popupDuration).Eased(popupEase))
            .Append(TweenScale(icon, 1.2f, iconBounceDuration).Eased(Ease::OutBack))
            .Append(TweenScale(icon, 1, 0.3f * iconBounceDuration))
            .Join(TweenRotate(icon, Vec3{0, 0, 360}, iconSpinDuration, Turn::Beyond360))
            .Join(TweenColor(*rewardIcon, Glow, 0.5f * glowEffectDuration).Looped(4, Loop::Yoyo))
            .Join(TweenScale(amount, 1.2f, 0.3f)
                      .Delayed(popupDuration + iconBounceDuration)
                      .Looped(2, Loop::Yoyo)));
}

Routine RewardClaimPopup::CloseAfter(float seconds) {
    co_await Seconds(seconds);
    ClosePopup();
}

void RewardClaimPopup::ClosePopup() {
    // After a tap the countdown must not close the popup a second time.
    autoClose.Stop();
    tweens.KillAll();
    tweens.Add(TweenFade(*backgroundOverlay, 0, 0.5f * popupDuration));
    // The callback hangs on the longer tween: by default the shrink takes 0.35 s and the fade 0.25
    // s.
    tweens.Add(TweenScale(*popupContainer, 0, 0.7f * popupDuration)
                   .Eased(Ease::InBack)
                   .OwnedBy(*this)
                   .OnComplete([this] {
                       uiContent->SetActive(false);
                       // The callback is taken out before it runs, so it runs once and can itself
                       // show another reward with a new callback.
                       if (const auto onClosed = std::exchange(onPopupClosed, {})) onClosed();
                   }));
}

// Turning it off also cancels a running countdown. A new delay counts from the next showing.
void RewardClaimPopup::SetAutoClose(bool enabled, float delay) {
    autoCloseEnabled = enabled;
    if (delay > 0) autoCloseDelay = delay;
    if (!enabled) autoClose.Stop();
}

}  // namespace game
