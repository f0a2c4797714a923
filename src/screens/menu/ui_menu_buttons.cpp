/*
 * Switches between tab panels and keeps two notification dots in step with the player record.
 * Enabling the bar selects the tab in `index` without sliding, then Subscribe wires the buttons
 * and two game events, whose handlers recompute the dots. A tap comes back through DoSwitchTab,
 * which turns exceptions from SwitchTab and its lookups into a log line. The resize and slide
 * animations share one tween list that lasts until the instance is unregistered.
 */
#include "screens/menu/ui_menu_buttons.h"

#include <stdexcept>

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layouts.h"
#include "foundation/events/game_event_publisher.h"
#include "game_data/player/game_data_manager.h"
#include "screens/kit/optional_widgets.h"
#include "screens/menu/menu_rules.h"
#include "screens/menu/ui_button_menu.h"
#include "screens/menu/ui_campaign.h"

namespace game {

using namespace engine;
using optional_widgets::Show;

namespace {

/// The preferred sizes of the selected tab's button and of the others.
constexpr Vec2 SelectedTabSize{60, 100};
constexpr Vec2 OtherTabSize{20, 50};
constexpr float ResizeSeconds = 0.3f;
constexpr float LeaveSeconds = 0.3f;
constexpr float EnterSeconds = 0.32f;
constexpr int GemsPerKey = 1000;

// Throws for a negative tab, one past the list or an empty entry; DoSwitchTab catches it.
SceneObject& PanelOf(const std::vector<Ref<SceneObject>>& panels, int tab) {
    if (tab < 0 || tab >= static_cast<int>(panels.size()) || !panels[tab])
        throw std::out_of_range("no panel for tab " + std::to_string(tab));
    return *panels[tab];
}

UICampaign& Campaign() {
    const auto campaign = UICampaign::Instance();
    if (!campaign) throw std::runtime_error("no campaign screen");
    return *campaign;
}

}  // namespace

void UIMenuButtons::OnEnable() {
    DoSwitchTab(index, -1);
    Subscribe();
    // The events report only later changes, so both dots are worked out once here.
    CheckGarageUpgradeNotification();
    CheckSkillUpgradeNotification(0);
}

void UIMenuButtons::OnDisable() {
    // Pairs with Subscribe, which runs on each enable; without the removal the handlers would pile
    // up.
    GameEventPublisher::OnUpgradeGarageE.Remove(this,
                                                &UIMenuButtons::CheckGarageUpgradeNotification);
    GameEventPublisher::OnSkillPointChangedE.Remove(this,
                                                    &UIMenuButtons::CheckSkillUpgradeNotification);
}

void UIMenuButtons::UnregisterInstance() {
    ManualSingletonMono::UnregisterInstance();
    // OnDisable leaves running tweens alone; they are ended here, together with the instance.
    tweens.KillAll();
}

void UIMenuButtons::OnUpdate() {
    ClientDataPlayer& player = GameDataManager::PlayerMe();
    if (Input::KeyDown(Key::H)) {
        player.Currency.SetGem(player.Currency.Gem() + GemsPerKey);
        player.SaveData();
    }
    if (Input::KeyDown(Key::J)) {
        player.Currency.SetSkillPoint(player.Currency.SkillPoint() + 1);
        player.SaveData();
    }
}

// Catching here lets OnEnable go on to Subscribe even when the campaign screen is absent. Steps
// that SwitchTab finished before the throw, such as the button resize, stay in effect.
void UIMenuButtons::DoSwitchTab(int idx, int from) {
    try {
        SwitchTab(idx, from);
    } catch (const std::exception&) {
        LogError("DoSwitchTab error");
    }
}

void UIMenuButtons::SwitchTab(int idx, int from) {
    ResizeButtons(idx);
    if (from >= 0) PanelOf(listUIDisplay, from).SetAsFirstSibling();
    // Comes before the early return, so that the first selection, with `from` at -1, also enables
    // the campaign object.
    if (idx == CampaignTab) Campaign().EnableCampaignObject();
    if (from < 0) return;

    // Both panels are looked up before either is moved or activated, so a bad tab leaves the old
    // panel showing.
    SceneObject& entering = PanelOf(listUIDisplay, idx);
    SceneObject& leaving = PanelOf(listUIDisplay, from);
    const bool forward = from < idx;
    // Integer division drops the odd pixel: a width of 1081 gives 540.
    const float halfScreen = static_cast<float>(static_cast<int>(Screen::Width) / 2);
    // With a half screen of 540, going from tab 2 to 3 starts the new panel at x 540 and sends the
    // old one left by its own width; going from 2 to 1 starts at -540 and mirrors that.
    entering.Rect().SetAnchoredPosition({forward ? halfScreen : -halfScreen, 0});
    entering.SetActive(true);

    const float width = leaving.Rect().Size().x;
    // The tween outlives this call, so its callback holds a Ref of its own.
    const Ref<SceneObject> left = leaving;
    tweens.Add(TweenAnchoredMove(leaving, {forward ? -width : width, 0}, LeaveSeconds)
                   .OnComplete([left, from] {
                       // The old panel is switched off only once it has slid away. The campaign
                       // screen may be gone by then, hence the check.
                       left->SetActive(false);
                       if (from == CampaignTab && UICampaign::IsInstanceValid())
                           UICampaign::Instance()->DisableCampaignObject();
                   }));
    tweens.Add(TweenAnchoredMove(entering, {0, 0}, EnterSeconds));
}

void UIMenuButtons::ResizeButtons(int idx) {
    if (!buttons) return;
    for (int i = 0; i < buttons->ChildCount(); ++i) {
        const Ref<LayoutItem> item = buttons->Child(i).Get<LayoutItem>();
        // A negative width or height, such as {-1, 50}, excludes the button from resizing; {0, 0}
        // does not.
        if (!item || glm::any(glm::lessThan(item->PreferredSize(), Vec2{0}))) continue;
        tweens.Add(TweenProperty(
            *item, [item] { return item->PreferredSize(); },
            [item](Vec2 size) { item->SetPreferredSize(size); },
            i == idx ? SelectedTabSize : OtherTabSize, ResizeSeconds));
    }
}

void UIMenuButtons::Subscribe() {
    if (buttons) {
        for (int i = 0; i < buttons->ChildCount(); ++i) {
            SceneObject& child = buttons->Child(i);
            const auto button = child.Get<UIButtonMenu>();
            if (!button) continue;
            // An inactive child is not loaded but still uses up its number, so the tabs after it
            // keep theirs.
            if (child.IsActive()) {
                button->LoadButton(i, i != index, true,
                                   [this](int tapped, int before) { DoSwitchTab(tapped, before); });
            }
            if (i == index) UIButtonMenu::PrevSelectButton = button;
        }
    }
    GameEventPublisher::OnUpgradeGarageE.Add(this, &UIMenuButtons::CheckGarageUpgradeNotification);
    GameEventPublisher::OnSkillPointChangedE.Add(this,
                                                 &UIMenuButtons::CheckSkillUpgradeNotification);
}

void UIMenuButtons::CheckGarageUpgradeNotification() {
    // Hidden first and shown again only on a find, so the same handler also clears a dot that no
    // longer applies.
    Show(notificationGarage, false);
    LogError("CheckGarageUpgradeNotification");
    if (const auto found = FindGarageUpgrade(GameDataManager::PlayerMe())) {
        LogInfo("{}", *found);
        Show(notificationGarage, true);
    }
}

void UIMenuButtons::CheckSkillUpgradeNotification(int) {
    Show(notificationSkill, false);
    if (const auto found = FindSkillToUnlock(GameDataManager::PlayerMe())) {
        LogInfo("{}", *found);
        Show(notificationSkill, true);
    }
}

void UIMenuButtons::HideButton() {
    Show(buttons, false);
}

void UIMenuButtons::ShowButton() {
    Show(buttons, true);
}

}  // namespace game
