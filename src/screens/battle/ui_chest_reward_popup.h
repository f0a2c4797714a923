#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/lists/ui_common_comp.h"
#include "foundation/singletons/manual_singleton_mono.h"
#include "game_data/player/custom_item_reward.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// The chest of a finished reward wave: it shakes, opens and shows what it held. The rewards are
/// credited and the wave marked claimed as it opens; the claim button only closes it and hands the
/// chapter's end back to the caller. Runs on game time.
class UIChestRewardPopup : public ManualSingletonMono<UIChestRewardPopup> {
public:
    engine::Ref<engine::SceneObject> uiContent;
    engine::Ref<engine::CanvasGroup> backgroundOverlay;
    engine::Ref<engine::SceneObject> popupContainer;
    /// Without both of these the rewards are credited but never shown, and the claim never comes.
    engine::Ref<engine::SceneObject> chestContainer;
    engine::Ref<engine::Image> chestImage;
    const engine::Sprite* chestClosedSprite = nullptr;
    const engine::Sprite* chestOpeningSprite = nullptr;
    const engine::Sprite* chestOpenedSprite = nullptr;
    /// Both may be absent.
    engine::Ref<engine::ParticleSystem> chestOpenParticle;
    engine::Ref<engine::ParticleSystem> rewardShineParticle;
    /// Emptied at each opening, so the item template lies elsewhere.
    engine::Ref<engine::SceneObject> rewardsContainer;
    /// Its first image is the icon, its first text the amount.
    engine::Ref<UICommonComp> rewardItemTemplate;
    engine::Ref<engine::Label> rewardTitle;
    engine::Ref<engine::Button> claimButton;

    /// Dropped, crediting nothing, while another chest is opening.
    void ShowChestRewards(const std::vector<CustomItemReward>* rewards, int chapter, int wave,
                          std::function<void()> onClaimed);
    void OnClaimButtonClicked();
    void Hide();
    /// Sends `item` to `target` (a world position) in an arc over 1 s of game time: it shrinks,
    /// turns once and fades out on the way, and is destroyed on arrival.
    void FlyToTarget(engine::SceneObject& item, engine::Vec3 target);

    bool IsAnimating() const { return isAnimating; }

private:
    void RegisterInstance() override;
    void OnDisable() override { activeTweens.KillAll(); }

    engine::Routine Open();
    engine::Routine Shake();
    engine::Routine ShowRewards();
    engine::Routine Claim();
    engine::Routine Close();
    engine::Routine Fly(engine::Ref<engine::SceneObject> item, engine::Vec3 target);
    engine::Tween PopIn(engine::SceneObject& object, float seconds);

    std::vector<CustomItemReward> rewardsList;
    std::function<void()> onRewardClaimed;
    bool isAnimating = false;
    int chapterIndex = 0;
    int waveIndex = 0;
    engine::TweenList activeTweens;
};

}  // namespace game
