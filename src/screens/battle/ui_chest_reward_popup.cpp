/*
 * Runs the chest popup as a chain of game-time routines. Open fades the overlay in, pops the
 * container, shakes the chest and swaps its sprites, then ShowRewards lists the items and brings
 * up the claim button. The rewards are credited when the popup is shown, so the button just runs
 * the caller's callback and closes. One flag, isAnimating, is held from the showing until Claim or
 * Hide releases it. FlyToTarget stands apart: it carries an item along a curve to a point and
 * destroys it there.
 */
#include "screens/battle/ui_chest_reward_popup.h"

#include <algorithm>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/sprites/sprite_resource_manager.h"
#include "game_data/constants/game_sounds.h"
#include "game_data/player/game_data_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float OverlayAlpha = 0.8f;
constexpr float ShakeSeconds = 1;
// The largest offset on each axis, reached at the end of the shake.
constexpr float ShakeReach = 10;
constexpr float FlightSeconds = 1;
/// How far above the straight way the arc rises, as a share of its length.
constexpr float FlightRise = 0.3f;
constexpr float FlightEndScale = 0.3f;
/// The share of the way, near its end, over which the item fades out.
constexpr float FlightFade = 0.3f;

void PlayIfThere(const Ref<ParticleSystem>& particles) {
    if (particles) particles->Play();
}

}  // namespace

void UIChestRewardPopup::RegisterInstance() {
    ManualSingletonMono::RegisterInstance();
    // The state that Open animates from and that Close returns to.
    backgroundOverlay->alpha = 0;
    popupContainer->SetLocalScale(0);
    rewardsContainer->SetActive(false);
}

void UIChestRewardPopup::ShowChestRewards(const std::vector<CustomItemReward>* rewards, int chapter,
                                          int wave, std::function<void()> onClaimed) {
    // While a popup is up, a further call is ignored whole: its rewards are not credited and its
    // callback is not kept.
    if (std::exchange(isAnimating, true)) return;
    // Copied because the routines read the list long after this call has returned. A null list
    // counts as empty.
    rewardsList = rewards ? *rewards : std::vector<CustomItemReward>{};
    onRewardClaimed = std::move(onClaimed);
    chapterIndex = chapter;
    waveIndex = wave;

    for (const Ref<SceneObject>& child : rewardsContainer->Children()) DestroyNow(child);
    if (chestImage) chestImage->sprite = chestClosedSprite;
    rewardsContainer->SetActive(false);
    uiContent->SetActive(true);
    StartRoutine(Open());

    ClientDataPlayer& player = GameDataManager::PlayerMe();
    // Done here and not at the button, so closing the popup early does not cost the player the
    // rewards.
    player.Data.KeyActivity.ClaimWave(chapter, wave);
    player.ClaimRewards(rewardsList);
}

Tween UIChestRewardPopup::PopIn(SceneObject& object, float seconds) {
    // Set at once, so the object is not seen at full size before the tween's first step.
    object.SetLocalScale(0);
    return activeTweens.Add(TweenScale(object, 1, seconds).Eased(Ease::OutBack));
}

Routine UIChestRewardPopup::Open() {
    activeTweens.Add(TweenFade(*backgroundOverlay, OverlayAlpha, 0.3f));
    // The title and the button pop in much later, so they are shrunk out of sight before the
    // container grows.
    rewardTitle->Object().SetLocalScale(0);
    claimButton->Object().SetLocalScale(0);
    co_await Seconds(0.2f);

    PlaySfx(GameSFX::DRUM_ROLL);
    PopIn(*popupContainer, 0.5f);
    co_await Seconds(0.5f);

    if (!chestContainer || !chestImage) co_return;
    co_await Shake();
    chestImage->sprite = chestOpeningSprite;
    co_await Seconds(0.2f);
    PlayIfThere(chestOpenParticle);
    co_await Seconds(0.3f);
    chestImage->sprite = chestOpenedSprite;
    PlaySfx(GameSFX::VICTORY_JINGLE);
    co_await Seconds(0.5f);
    co_await ShowRewards();
}

Routine UIChestRewardPopup::Shake() {
    RectTransform& chest = chestContainer->Rect();
    const Vec2 rest = chest.AnchoredPosition();
    float elapsed = 0;
    while (elapsed < ShakeSeconds) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // The shake builds up: after half a second the chest strays by up to 5 on each axis, and
        // at the end by up to 10.
        const float reach = ShakeReach * std::min(elapsed / ShakeSeconds, 1.0f);
        RandomGenerator& random = CosmeticRandom();
        const Vec2 offset{random.Range(-reach, reach), random.Range(-reach, reach)};
        // Measured from the resting place and not from the last position, so the chest cannot
        // drift.
        chest.SetAnchoredPosition(rest + offset);
    }
    chest.SetAnchoredPosition(rest);
}

Routine UIChestRewardPopup::ShowRewards() {
    rewardsContainer->SetActive(true);
    PopIn(*rewardsContainer, 0.5f);
    rewardTitle->SetText(fmt::format("Wave <color=green>{0} <color=white>Reached", waveIndex));
    PopIn(rewardTitle->Object(), 0.5f);
    PlayIfThere(rewardShineParticle);
    co_await Seconds(0.3f);

    const auto sprites = SpriteResourceManager::Instance();
    for (const CustomItemReward& reward : rewardsList) {
        SceneObject& item = Instantiate(rewardItemTemplate->Object(), *rewardsContainer);
        // The copy is switched on in case the template is kept inactive.
        item.SetActive(true);
        const auto parts = item.Get<UICommonComp>();
        if (sprites) parts->listImg.at(0)->sprite = sprites->GetRewardsIcon(reward.itemId);
        // A single item shows no number.
        parts->listText.at(0)->SetText(reward.quantity > 1 ? std::to_string(reward.quantity) : "");
        PopIn(item, 0.3f);
        // Shorter than the 0.3 second pop, so neighbouring items overlap. Five rewards hold the
        // claim button back by one second.
        co_await Seconds(0.2f);
    }

    // Cleared first, or each further showing would add the handler once more.
    claimButton->OnClick.Clear();
    claimButton->OnClick.Add(this, &UIChestRewardPopup::OnClaimButtonClicked);
    claimButton->Object().SetActive(true);
    PopIn(claimButton->Object(), 0.3f);
}

void UIChestRewardPopup::OnClaimButtonClicked() {
    // Hidden before the wait in Claim, so a second press cannot start another claim.
    claimButton->Object().SetActive(false);
    StartRoutine(Claim());
}

Routine UIChestRewardPopup::Claim() {
    co_await Seconds(0.1f);
    // The callback is taken out before it runs, so it runs once at most. The popup still counts as
    // open meanwhile, so a showing requested from inside the callback is ignored.
    if (const auto claimed = std::exchange(onRewardClaimed, {})) claimed();
    StartRoutine(Close());
    isAnimating = false;
}

// Closes without running the callback.
void UIChestRewardPopup::Hide() {
    StartRoutine(Close());
    isAnimating = false;
}

Routine UIChestRewardPopup::Close() {
    activeTweens.Add(TweenScale(*popupContainer, 0, 0.3f).Eased(Ease::InBack));
    activeTweens.Add(TweenFade(*backgroundOverlay, 0, 0.3f));
    // Matches the two tweens, so the content is switched off when they are done.
    co_await Seconds(0.3f);
    uiContent->SetActive(false);
}

void UIChestRewardPopup::FlyToTarget(SceneObject& item, Vec3 target) {
    StartRoutine(Fly(item, target));
}

// The reference is held by value because the routine outlives the call that started it.
Routine UIChestRewardPopup::Fly(Ref<SceneObject> item, Vec3 target) {
    const Vec3 from = item->Position();
    // The control point of a quadratic curve, which the item does not touch: over a distance of
    // 100 it lies 30 above the middle, and the path passes 15 above it.
    const Vec3 peak = (from + target) / 2.0f + Vec3{0, FlightRise * glm::distance(from, target), 0};
    const Quat rest = item->LocalRotation();
    const Ref<CanvasGroup> group = item->GetOrAdd<CanvasGroup>();
    float elapsed = 0;
    // Ends the flight if the item is destroyed elsewhere during a wait.
    while (item) {
        // Fast at first and slow on arrival: after 0.5 seconds t is already 0.875, the scale about
        // 0.39 and the alpha about 0.42.
        const float t = EaseValue(Ease::OutCubic, std::min(elapsed / FlightSeconds, 1.0f));
        const float u = 1 - t;
        item->SetPosition(u * u * from + 2 * u * t * peak + t * t * target);
        item->SetLocalScale(glm::mix(1.0f, FlightEndScale, t));
        // One full turn over the flight, ending at the rotation it began with.
        item->SetLocalRotation(rest * Euler({0, 0, 360 * t}));
        group->alpha = std::clamp((1 - t) / FlightFade, 0.0f, 1.0f);
        // Tested after the item is placed, so the last step puts it exactly on the target.
        if (elapsed >= FlightSeconds) break;
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    Destroy(item);
}

}  // namespace game
