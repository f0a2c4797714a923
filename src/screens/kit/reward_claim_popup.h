#pragma once

#include <functional>
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/singletons/manual_singleton_mono.h"

namespace game {

/// Announces a reward with its icon, amount and name. It closes at a tap on the background or by
/// itself, and runs on game time.
class RewardClaimPopup : public ManualSingletonMono<RewardClaimPopup> {
public:
    engine::Ref<engine::SceneObject> uiContent;
    engine::Ref<engine::SceneObject> popupContainer;
    /// A button on it closes the popup.
    engine::Ref<engine::CanvasGroup> backgroundOverlay;
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Label> rewardAmountText;
    float popupDuration = 0.5f;
    float iconBounceDuration = 0.7f;
    float iconSpinDuration = 1.2f;
    float glowEffectDuration = 1.5f;
    engine::Ease popupEase = engine::Ease::OutBack;
    bool autoCloseEnabled = true;
    float autoCloseDelay = 3;

    /// The reward shown last.
    const engine::Sprite* rewardSprite = nullptr;
    int rewardAmount = 0;
    std::string rewardName;

    /// A delay of 0 or less means `autoCloseDelay`.
    void ShowRewardPopup(const engine::Sprite* sprite, int amount, std::string_view name,
                         std::function<void()> onClosed = {}, float customAutoCloseDelay = -1);
    void ClosePopup();
    /// A delay of 0 or less keeps the present one.
    void SetAutoClose(bool enabled, float delay);

private:
    void RegisterInstance() override;
    void PlayEntrance();
    engine::Routine CloseAfter(float seconds);

    engine::TweenList tweens;
    engine::RoutineHandle autoClose;
    std::function<void()> onPopupClosed;
};

}  // namespace game
