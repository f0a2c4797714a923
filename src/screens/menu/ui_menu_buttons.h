#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "foundation/singletons/manual_singleton_mono.h"

namespace game {

/// The main menu's bottom tab bar. It slides the tab panels in and out, opens on the campaign tab,
/// and puts red dots on the garage tab and the skill-tree tab while the player can afford an
/// upgrade there. H adds 1000 gems and J a skill point.
class UIMenuButtons : public ManualSingletonMono<UIMenuButtons> {
public:
    /// The campaign's place in the bar.
    static constexpr int CampaignTab = 2;
    static constexpr int GarageTab = 1;

    /// Child i carries the `UIButtonMenu` of tab i.
    engine::Ref<engine::SceneObject> buttons;
    /// Entry i is the panel of tab i.
    std::vector<engine::Ref<engine::SceneObject>> listUIDisplay;
    engine::Ref<engine::SceneObject> notificationGarage;
    engine::Ref<engine::SceneObject> notificationSkill;
    /// The tab selected whenever the bar is shown.
    int index = CampaignTab;

    /// `from` is -1 when no tab was selected before, and then no panel moves.
    void DoSwitchTab(int idx, int from);
    /// Loads the tab buttons and listens for what may change the dots.
    void Subscribe();
    void CheckGarageUpgradeNotification();
    /// The value is not read.
    void CheckSkillUpgradeNotification(int value);
    void HideButton();
    void ShowButton();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void UnregisterInstance() override;

    void SwitchTab(int idx, int from);
    /// Tweens the preferred size of every tab button that has one, the selected one larger.
    void ResizeButtons(int idx);

    engine::TweenList tweens;
};

}  // namespace game
