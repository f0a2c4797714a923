#pragma once

#include <functional>
#include <vector>

#include "battle/flow/battle_ports.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

/// The popup that ends a battle, won or lost: the wave reached, a bar and a percentage that count
/// up, the rewards and a claim button. The claim runs the caller's action once, however often it
/// is pressed, and the popup then leaves for the main menu. Runs on game time.
class UIEndGame : public ManualSingletonMono<UIEndGame>, public EndPopup {
public:
    engine::Ref<engine::SceneObject> uiContent;
    engine::Ref<engine::SceneObject> popupPanel;
    /// White: its sprite gives its look, and it fades in and out.
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::SceneObject> victoryHeader;
    engine::Ref<engine::SceneObject> failedHeader;
    /// Shown with their version.
    engine::Ref<engine::SceneObject> victory;
    engine::Ref<engine::SceneObject> failed;
    engine::Ref<engine::SceneObject> trophy;
    std::vector<engine::Ref<engine::SceneObject>> stars;
    /// Holds the wave's text and bar.
    engine::Ref<engine::SceneObject> progress;
    engine::Ref<engine::Label> waveProgressText;
    engine::Ref<engine::Image> waveProgress;
    engine::Ref<engine::SceneObject> progressBar;
    engine::Ref<engine::Label> waveProgressPercentage;
    engine::Ref<engine::SceneObject> rewardPanel;
    /// Its first child is the item, whose first image is the icon and first text the amount.
    engine::Ref<engine::SceneObject> rewardContainer;
    /// Optional.
    engine::Ref<engine::Label> rewardText;
    engine::Ref<engine::Button> claimButton;
    /// Optional; nothing is bound to it.
    engine::Ref<engine::Button> dimmedButton;

    /// The base of every duration, and the pauses between the groups.
    float popupAnimDuration = 0.5f;
    float elementAnimDelay = 0.1f;
    float starAnimDuration = 0.2f;
    /// Degrees.
    float rotationAmount = 10;

    /// Stops every tween of the game first.
    void ShowPopup(bool victory, int currentWave, int maxWave,
                   const std::vector<CustomItemReward>& rewards,
                   std::function<void()> onClaimed) override;
    /// The victory's animation alone, with no wave, count, rewards or action.
    void ShowVictoryPopupCPI();
    void ClosePopup();

private:
    void RegisterInstance() override;
    void UnregisterInstance() override;
    void OnStart() override;
    void OnDisable() override { tweens.KillAll(); }

    void ResetLook();
    void BeginSequence();
    void AppendVictoryPart();
    void AppendDefeatPart();
    void AppendWaveReveal();
    void AppendClaimButton();
    void CountUp(float fill, int percent);
    void FillRewards(const std::vector<CustomItemReward>& rewards);
    void Pulse();
    void CloseStep();
    engine::Tween PopTo(engine::SceneObject& object, float scale, float seconds) const;

    engine::TweenList tweens;
    engine::Sequence mainSequence;
    bool isVictory = false;
    std::function<void()> action;
};

/// The percentage that the popup counts up to: the share of the chapter's waves, which only a
/// victory shows as 100.
int EndGamePercent(bool victory, int currentWave, int maxWave);

}  // namespace game
