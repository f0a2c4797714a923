#pragma once

#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "foundation/lists/ui_common_comp.h"
#include "game_data/quests/quest.h"

namespace game {

class UIUserInfo;
struct ExpShow;

/// The parts of a quest row's `UICommonComp`, by list.
namespace QuestRowSlot {
enum Texts { Description, FirstQuantity, Progress, SecondQuantity, ClaimCaption };
enum Images { FirstIcon, ProgressFill, SecondIcon, Background, ClaimBody };
/// The claim button's body, before and after a claim.
enum Sprites { Unclaimed, Claimed };
/// `Rewards` is an element whose parent's layout is redone once the row is filled.
enum Objects { Rewards, SecondReward };
enum Buttons { Claim };
/// The claim button's caption before a claim.
enum Strings { ClaimLabel };
}  // namespace QuestRowSlot

/// The parts of a star milestone's `UICommonComp`, by list.
namespace MilestoneSlot {
enum Texts { Stars, Quantity };
enum Images { State, RewardIcon };
enum Sprites { NotClaimed, Claimed };
enum Objects { Detail, ClaimableMarker };
enum Buttons { Press };
}  // namespace MilestoneSlot

/// The main menu's quest screen: the daily quests, the weekly quests with the week's star
/// milestones, and the achievements, in three lists of which one shows at a time. A completed quest
/// is claimed from its row: the rewards fly in at once and are credited a second later, unless the
/// screen is switched off before. A reached milestone is claimed and credited at once. Red dots on
/// the lists and on the campaign's quest button show what can be claimed.
///
/// Keep the component on an object that stays active, apart from `uiContent`: its dots then follow
/// the quests from the start of the scene, and reading the lists for them starts a new player's
/// quests. The quest service applies its resets whenever a list is read.
class UITask : public engine::Component {
public:
    /// Called for a quest whose claim is due, with the quest as it was when it was tapped.
    using ClaimAction = void (UITask::*)(const Quest&);

    engine::Ref<engine::SceneObject> uiContent;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::SceneObject> uiDailyTask, uiWeeklyTask, uiAchievement;
    engine::Ref<engine::Toggle> toggleDaily, toggleWeekly, toggleAchievement;
    /// The lists' red dots. Each may be absent.
    engine::Ref<engine::SceneObject> dailyNofication, weeklyNotification, achievementNotification;
    /// The contents that hold the rows. Each holds a row to copy.
    engine::Ref<engine::SceneObject> rectDailyQuest, rectWeeklyQuest, rectAchievementQuest;
    /// Each may be absent.
    engine::Ref<engine::Label> txtResetDailyTime, txtResetWeeklyTime;
    /// The week's star bar, full at 100 stars; and the one that a claim of stars fills.
    engine::Ref<engine::Image> weeklyStarProgress, weeklyStarProgressReward;
    /// Slot i shows the milestone of the i-th fewest stars.
    std::vector<engine::Ref<UICommonComp>> weeklyStarRewards;
    /// The open list: 0 daily, 1 weekly, 2 achievements.
    int index = 0;

    /// Shows the screen with the daily list.
    void LoadUI();
    void OnDailyTaskClicked();
    void OnWeeklyTaskClicked();
    void OnAchievementClicked();
    /// `taskType` is "daily", "weekly" or "achievement"; any other fills no row.
    void LoadTaskUI(std::string_view taskType, engine::SceneObject& content,
                    ClaimAction onClaimAction);

    void OnClickedClaimDailyQuest(const Quest& quest);
    void OnClickedClaimWeeklyQuest(const Quest& quest);
    void OnClickedClaimAchievement(const Quest& quest);
    /// Records the claim in `claimMap` and credits the rewards, once for each quest.
    void OnClickedClaimQuest(const Quest& quest, std::map<int, bool>& claimMap);

    void LoadWeeklyStarRewards();
    void CheckForClaimableQuests();
    /// Shows `dot` when a quest of the list can be claimed, and says so.
    bool UpdateNotification(const std::vector<Quest>& quests,
                            const engine::Ref<engine::SceneObject>& dot);
    void OnCloseClicked();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OpenList(int list);
    void FillRow(UICommonComp& row, const Quest& quest, ClaimAction onClaimAction);
    void OnClaimTapped(const Quest& quest, engine::Ref<engine::Button> button,
                       ClaimAction onClaimAction);
    void ShowReward(const CustomItemReward& reward, const engine::Ref<engine::SceneObject>& from);
    void ShowStars(int quantity);
    void ShowExp(int quantity);
    void ShowNextLevel(const engine::Ref<UIUserInfo>& top, const ExpShow& plan);
    void FillMilestone(UICommonComp& slot, int stage, const CustomItemReward& reward);
    void ToggleDetail(const UICommonComp& slot);
    void OnMilestoneTapped(int stage, UICommonComp& slot);

    engine::TweenList tweens;
    /// The quests tapped whose claim is not recorded yet, by id.
    std::set<int> claiming;
};

}  // namespace game
