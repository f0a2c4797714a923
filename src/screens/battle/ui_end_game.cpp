/*
 * Plays the end of a battle as one long tween sequence and takes it apart again on the claim. A
 * show resets the look, then appends the victory or defeat part, the wave reveal, the reward panel
 * and the claim button to mainSequence; steps play in the order they are appended, so moving a
 * call changes the timing. Callbacks in the sequence start the counting and the button's pulse.
 * The list called tweens holds what a close or a disable has to stop.
 */
#include "screens/battle/ui_end_game.h"

#include <utility>

#include <fmt/core.h>

#include "engine/tween/tweens.h"
#include "foundation/lists/game_load_component_utils.h"
#include "foundation/scenes/scene_name.h"
#include "foundation/sprites/sprite_resource_manager.h"
#include "screens/boot/leave_for_scene.h"

namespace game {

using namespace engine;

namespace {

constexpr float TrophyRise = 50;
constexpr float PopOvershoot = 1.5f;
constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.7f;

/// What the bar fills to: the share of the chapter's waves.
float WaveShare(int currentWave, int maxWave) {
    // A chapter without waves gives 0 instead of a division by zero. Nothing caps the share: wave
    // 12 of 10 gives 1.2.
    return maxWave <= 0 ? 0 : static_cast<float>(currentWave) / static_cast<float>(maxWave);
}

void ResetScale(const Ref<SceneObject>& object) {
    if (object) object->SetLocalScale(1);
}

}  // namespace

// Rounds the share, then caps it: 7 of 20 gives 35 either way, while 399 of 400 rounds to 100,
// which a defeat shows as 99. A victory does not raise a lower share, so 19 of 20 stays at 95.
int EndGamePercent(bool victory, int currentWave, int maxWave) {
    const int percent = RoundToInt(WaveShare(currentWave, maxWave) * 100);
    if (percent < 100) return percent;
    return victory ? 100 : 99;
}

void UIEndGame::RegisterInstance() {
    ManualSingletonMono::RegisterInstance();
    Supplier<EndPopup>::Register(*this);
}

void UIEndGame::UnregisterInstance() {
    ManualSingletonMono::UnregisterInstance();
    if (claimButton) claimButton->OnClick.Clear();
    if (dimmedButton) dimmedButton->OnClick.Clear();
    tweens.KillAll();
}

void UIEndGame::OnStart() {
    claimButton->OnClick.Add(this, &UIEndGame::ClosePopup);
}

Tween UIEndGame::PopTo(SceneObject& object, float scale, float seconds) const {
    return TweenScale(object, scale, seconds).Eased(Ease::OutBack);
}

void UIEndGame::ShowPopup(bool victory, int currentWave, int maxWave,
                          const std::vector<CustomItemReward>& rewards,
                          std::function<void()> onClaimed) {
    const float d = popupAnimDuration;
    const float e = elementAnimDelay;
    isVictory = victory;
    action = std::move(onClaimed);
    BeginSequence();
    if (victory) {
        AppendVictoryPart();
    } else {
        AppendDefeatPart();
    }
    mainSequence.Wait(e);
    AppendWaveReveal();

    waveProgressText->SetText(fmt::format("Wave {0}/{1}", currentWave, maxWave));
    waveProgress->fillAmount = 0;
    waveProgressPercentage->SetText("0%");
    const float fill = WaveShare(currentWave, maxWave);
    const int percent = EndGamePercent(victory, currentWave, maxWave);
    // Both values are captured by copy, because the call runs after this method has returned. A
    // defeat on the last wave fills the bar completely while the number stops at 99.
    mainSequence.Call([this, fill, percent] { CountUp(fill, percent); });
    AppendWaveReveal();
    mainSequence.Wait(e);

    rewardPanel->SetLocalScale(0);
    if (rewardText) rewardText->SetText({});
    if (!rewards.empty()) FillRewards(rewards);
    mainSequence.Append(PopTo(*rewardPanel, 1, 0.7f * d));
    AppendClaimButton();
}

void UIEndGame::ShowVictoryPopupCPI() {
    const float d = popupAnimDuration;
    BeginSequence();
    AppendVictoryPart();
    mainSequence.Wait(elementAnimDelay);
    AppendWaveReveal();
    mainSequence.Append(PopTo(*rewardPanel, 1, 0.7f * d));
    AppendClaimButton();
}

// Restores the scales and the colour that a close changed, since the same objects serve each show.
// It has to run before the parts set their own starting values. Making the button interactable
// again is what lets ClosePopup work another time.
void UIEndGame::ResetLook() {
    uiContent->SetActive(true);
    for (const Ref<SceneObject>& object :
         {popupPanel, victoryHeader, failedHeader, trophy, rewardPanel}) {
        ResetScale(object);
    }
    for (const Ref<SceneObject>& star : stars) {
        star->SetLocalScale(1);
        star->SetLocalRotation(NoRotation);
    }
    claimButton->Object().SetLocalScale(1);
    claimButton->interactable = true;
    progressBar->SetLocalScale(1);
    backgroundImage->color = colors::White;
}

void UIEndGame::BeginSequence() {
    const float d = popupAnimDuration;
    ResetLook();
    tweens.KillAll();
    mainSequence.Kill();
    // Also reaches the tweens that callbacks start without adding them to the list, such as the
    // trophy's settling, which could otherwise keep changing the scales set below.
    KillAllTweens();

    mainSequence = Sequence(*this);
    tweens.Add(mainSequence);
    popupPanel->SetLocalScale(0);
    backgroundImage->color = colors::White.WithAlpha(0);
    // With the default base of 0.5 s the background fades in for 0.25 s, then the panel pops for
    // 0.5 s. The second Eased replaces the ease that PopTo has set.
    mainSequence.Append(TweenFade(*backgroundImage, 1, 0.5f * d))
        .Append(PopTo(*popupPanel, 1, d).Eased(Ease::OutBack, PopOvershoot));
}

void UIEndGame::AppendVictoryPart() {
    const float d = popupAnimDuration;
    const float e = elementAnimDelay;
    const float s = starAnimDuration;
    victoryHeader->SetActive(true);
    victory->SetActive(true);
    failedHeader->SetActive(false);
    failed->SetActive(false);

    trophy->SetActive(true);
    trophy->SetLocalScale(0);
    RectTransform& trophyRect = trophy->Rect();
    const float rest = trophyRect.AnchoredPosition().y;
    // The trophy starts 50 units below its place and rises while it grows, so its resting height
    // is read before this move.
    trophyRect.SetAnchoredPosition({trophyRect.AnchoredPosition().x, rest - TrophyRise});
    mainSequence.Wait(e)
        .Append(PopTo(*trophy, 1.2f, 0.8f * d))
        .Join(TweenAnchoredMoveY(*trophy, rest, 0.8f * d).Eased(Ease::OutBack));

    progress->SetLocalScale(0);
    mainSequence.Append(PopTo(*progress, 1, 0.8f * d));
    mainSequence.Call([this, d] {
        TweenScale(*trophy, 1, 0.2f * d);
        TweenLocalRotate(*trophy, Vec3{0, 0, rotationAmount}, 0.25f * d)
            .Eased(Ease::InOutSine)
            .Looped(2, Loop::Yoyo);
    });
    for (const Ref<SceneObject>& star : stars) {
        star->SetActive(true);
        star->SetLocalScale(0);
        // Joined, so that the stars pop together and not one after another. The end angle of 360
        // looks the same as the start, hence Beyond360 for a whole turn.
        mainSequence.Join(PopTo(*star, 1.3f, s).OnComplete([star, s] {
            TweenLocalRotate(*star, Vec3{0, 0, 360}, 2 * s, Turn::Beyond360).Eased(Ease::Linear);
            TweenScale(*star, 1, 0.5f * s);
        }));
    }

    victoryHeader->SetLocalScale(0);
    mainSequence.Wait(e).Append(PopTo(*victoryHeader, 1.2f, 0.5f * d).OnComplete([this, d] {
        TweenScale(*victoryHeader, 1, 0.3f * d);
        TweenShakeRotation(*victoryHeader, Vec3{0, 0, 5}, 0.5f * d, 10, 90);
    }));
}

void UIEndGame::AppendDefeatPart() {
    const float d = popupAnimDuration;
    const float e = elementAnimDelay;
    failedHeader->SetActive(true);
    failed->SetActive(true);
    victoryHeader->SetActive(false);
    victory->SetActive(false);
    trophy->SetActive(false);

    progress->SetLocalScale(0);
    mainSequence.Append(PopTo(*progress, 1, 0.8f * d)).Wait(e);
    failedHeader->SetLocalScale(0);
    mainSequence.Wait(e).Append(PopTo(*failedHeader, 1.3f, 0.6f * d).OnComplete([this, d] {
        TweenScale(*failedHeader, 1, 0.3f * d);
        TweenShakePosition(*failedHeader, Vec3{15, 15, 0}, 0.7f * d, 7, 90);
    }));
}

void UIEndGame::AppendWaveReveal() {
    const float d = popupAnimDuration;
    mainSequence.Append(TweenFade(*waveProgressText, 1, 0.5f * d))
        .Join(TweenScaleX(*progressBar, 1, 0.8f * d));
}

// Both tweens last equally long, so the bar and the number arrive together. They run beside
// mainSequence, which does not wait for them.
void UIEndGame::CountUp(float fill, int percent) {
    const float d = popupAnimDuration;
    tweens.Add(TweenField(*waveProgress, &Image::fillAmount, fill, d));
    tweens.Add(TweenValue(*this, 0, percent, d, [this](int shown) {
        waveProgressPercentage->SetText(fmt::format("{0}%", shown));
    }));
}

void UIEndGame::FillRewards(const std::vector<CustomItemReward>& rewards) {
    // Rewards without a quantity are dropped first, so that the index i of an item counts in shown
    // and not in rewards.
    std::vector<CustomItemReward> shown;
    for (const CustomItemReward& reward : rewards) {
        if (reward.quantity > 0) shown.push_back(reward);
    }
    const auto sprites = SpriteResourceManager::Instance();
    GameLoadComponentUtils::LoadComponents(shown, *rewardContainer, [&](int i, SceneObject& item) {
        const auto parts = item.Get<UICommonComp>();
        if (sprites) parts->listImg.at(0)->sprite = sprites->GetRewardsIcon(shown[i].itemId);
        parts->listText.at(0)->SetText(fmt::format("{0}", shown[i].quantity));
    });
}

void UIEndGame::AppendClaimButton() {
    const float d = popupAnimDuration;
    SceneObject& button = claimButton->Object();
    button.SetLocalScale(0);
    // The button grows to 1.1 in 0.35 s and settles to 1 in 0.15 s by default; the pulse starts
    // only after that, so the two do not scale it at once.
    mainSequence.Wait(elementAnimDelay)
        .Append(PopTo(button, PulseScale, 0.7f * d).OnComplete([this, d] {
            TweenScale(claimButton->Object(), 1, 0.3f * d).OnComplete([this] { Pulse(); });
        }));
}

void UIEndGame::Pulse() {
    SceneObject& button = claimButton->Object();
    // One round takes 1.4 s and repeats without end, so the pulse has to be in the list for
    // ClosePopup or OnDisable to stop it.
    tweens.Add(Sequence(*this)
                   .Append(TweenScale(button, PulseScale, PulseSeconds).Eased(Ease::InOutSine))
                   .Append(TweenScale(button, 1, PulseSeconds).Eased(Ease::InOutSine))
                   .Looped(Forever));
}

void UIEndGame::ClosePopup() {
    // The claim is made once, however often the button is pressed while the popup closes.
    if (!claimButton->interactable) return;
    claimButton->interactable = false;
    const float d = popupAnimDuration;
    // Stops the opening and the pulse, which would compete with the shrinking for the same scales.
    // It has to come before the closing sequence is added, or it would stop that as well.
    tweens.KillAll();
    const auto shrink = [d](SceneObject& object, float share) {
        return TweenScale(object, 0, share * d).Eased(Ease::InBack);
    };
    Sequence closing = Sequence(*this).Append(shrink(claimButton->Object(), 0.3f));
    closing.Append(shrink(*rewardPanel, 0.3f));
    if (isVictory) {
        for (const Ref<SceneObject>& star : stars) closing.Join(shrink(*star, 0.3f));
        closing.Join(shrink(*trophy, 0.3f));
    }
    closing.Join(shrink(isVictory ? *victoryHeader : *failedHeader, 0.3f));
    closing.Append(shrink(*popupPanel, 0.5f))
        .Join(TweenFade(*backgroundImage, 0, 0.5f * d).Eased(Ease::InQuad));
    closing.OnComplete([this] { CloseStep(); });
    tweens.Add(closing);

    // Runs at the press, not when the closing animation ends. The member is emptied before the
    // call, so a call back into this popup finds nothing left to run.
    if (const auto claim = std::exchange(action, {})) claim();
}

void UIEndGame::CloseStep() {
    // With a StagingBench registered, the popup stays active and the scene is not left.
    if (Supplier<StagingBench>::Find()) return;
    uiContent->SetActive(false);
    LeaveForScene(SceneName::Main_Menu);
}

}  // namespace game
