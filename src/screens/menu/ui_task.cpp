/*
 * Fills the quest lists and star milestones, and carries a tap on a claim through to the player's
 * record. Opening, switching or claiming leads to OpenList, which rebuilds the shown list through
 * LoadTaskUI and FillRow, and FillRow binds the claim button to OnClaimTapped. That method starts
 * the visuals at once and queues the record-keeping in `tweens`, while `claiming` bars a second
 * tap until the delay ends. Milestones take a shorter path, from FillMilestone to
 * OnMilestoneTapped with no delay. OnDisable kills `tweens`, and with them any claim still
 * waiting.
 */
#include "screens/menu/ui_task.h"

#include <fmt/format.h>

#include "engine/scene/layout.h"
#include "engine/tween/tweens.h"
#include "foundation/events/game_event_publisher.h"
#include "foundation/helpers/saturating.h"
#include "foundation/lists/game_load_component_utils.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/config/config_account_level.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/constants/game_sounds.h"
#include "game_data/player/game_data_manager.h"
#include "game_data/quests/quest_manager.h"
#include "screens/kit/icons.h"
#include "screens/kit/optional_widgets.h"
#include "screens/kit/ui_floating_text.h"
#include "screens/kit/ui_spawn_collect_item.h"
#include "screens/menu/quest_rules.h"
#include "screens/menu/ui_campaign.h"
#include "screens/menu/ui_user_info.h"

namespace game {

using namespace engine;
using optional_widgets::Show;

namespace {

/// Real seconds from the tap on a quest's claim to its record, and to the bars' fills.
constexpr float ClaimDelay = 1;
constexpr int FlyInIcons = 8;
constexpr float StarFillSeconds = 0.5f;
// Used when the experience stays within one level. A claim that finishes a level runs two fills of
// ExpStepSeconds instead, 0.8 seconds together.
constexpr float ExpFillSeconds = 0.5f;
/// Each of the two fills of experience that finishes a level.
constexpr float ExpStepSeconds = 0.4f;
/// The star bar is full at this many stars.
constexpr float FullStarBar = 100;
constexpr Color ClaimedTint{0.5f, 0.5f, 0.5f, 1};
constexpr std::string_view ClaimedCaption = "Done";
constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.5f;
constexpr std::string_view TimeRemaining = "TIME REMAINING: ";

ClientDataPlayer& Player() {
    return GameDataManager::PlayerMe();
}

// Returns a reference into the player's data, so the claim maps passed on from here are changed in
// place and SaveData sees the result.
KeyActivity& Activity() {
    return Player().Data.KeyActivity;
}

// Null when there is no instance. Callers then skip the flying icons, but the bars and the claim
// itself go on.
Ref<UISpawnCollectItem> FlyIns() {
    return UISpawnCollectItem::IsInstanceValid() ? UISpawnCollectItem::Instance() : nullptr;
}

// Gives an empty list both for an unknown type and when there is no quest service, so callers need
// no null check.
std::vector<Quest> QuestsOf(std::string_view taskType) {
    const auto quests = QuestManager::Instance();
    if (!quests) return {};
    if (taskType == "daily") return quests->GetDailyQuests();
    if (taskType == "weekly") return quests->GetWeeklyQuests();
    if (taskType == "achievement") return quests->GetAchievements();
    return {};
}

// One id for each stage, such as "rewardButton20" for 20 stars, so stopping one milestone's pulse
// leaves the others running.
std::string PulseId(int stage) {
    return fmt::format("rewardButton{}", stage);
}

void WriteLevel(const UIUserInfo& top, int level) {
    if (const auto label = top.TextLevel()) label->SetText(std::to_string(level));
}

// `needed` must be above 0, as it divides. The casts matter: 30 of 120 gives 0.25, where integer
// division would give 0 until the bar is full.
void WriteExp(const UIUserInfo& top, int value, int needed) {
    if (const auto label = top.TextLevelProgress())
        label->SetText(fmt::format("{0}/{1}", value, needed));
    if (const auto bar = top.SliderLevelProgress())
        bar->fillAmount = static_cast<float>(value) / static_cast<float>(needed);
}

}  // namespace

// Each handler is added under `this`, the key by which OnDisable takes it off again; a handler
// added here needs its removal there. The dots are refreshed once by hand, since the event reports
// only later changes.
void UITask::OnEnable() {
    const std::pair<Ref<Toggle>, void (UITask::*)()> toggles[] = {
        {toggleDaily, &UITask::OnDailyTaskClicked},
        {toggleWeekly, &UITask::OnWeeklyTaskClicked},
        {toggleAchievement, &UITask::OnAchievementClicked}};
    for (const auto& [toggle, open] : toggles) {
        if (!toggle) continue;
        // The event also reports a toggle going off. Acting on that would reopen the list that the
        // player is just leaving.
        toggle->OnValueChanged.Add(this, [this, open](bool on) {
            if (on) (this->*open)();
        });
    }
    if (btnClose) btnClose->OnClick.Add(this, &UITask::OnCloseClicked);
    CheckForClaimableQuests();
    GameEventPublisher::OnUpdateQuestE.Add(this, &UITask::CheckForClaimableQuests);
}

// Undoes OnEnable and drops all work in progress. Killing the tweens also kills the delayed
// claims, whose quests stay unrecorded and can be claimed again. `claiming` must be emptied with
// them: the callbacks that would erase its ids no longer run, and a leftover id would keep its
// quest's button disabled.
void UITask::OnDisable() {
    for (const Ref<Toggle>& toggle : {toggleDaily, toggleWeekly, toggleAchievement}) {
        if (toggle) toggle->OnValueChanged.RemoveAll(this);
    }
    if (btnClose) btnClose->OnClick.RemoveAll(this);
    GameEventPublisher::OnUpdateQuestE.Remove(this, &UITask::CheckForClaimableQuests);
    tweens.KillAll();
    claiming.clear();
}

// The countdown texts are rebuilt each frame, but only for the panel that is showing.
void UITask::OnUpdate() {
    if (txtResetDailyTime && uiDailyTask && uiDailyTask->IsActive()) {
        txtResetDailyTime->SetText(fmt::format(
            "{}{}", TimeRemaining, QuestManager::GetTimeUntilNextDailyResetFormatted()));
    }
    if (txtResetWeeklyTime && uiWeeklyTask && uiWeeklyTask->IsActive()) {
        txtResetWeeklyTime->SetText(fmt::format(
            "{}{}", TimeRemaining, QuestManager::GetTimeUntilNextWeeklyResetFormatted()));
    }
}

void UITask::LoadUI() {
    Show(uiContent, true);
    OnDailyTaskClicked();
}

// Hides the content without touching `tweens`, so a claim tapped just before closing is still
// credited while the component stays enabled.
void UITask::OnCloseClicked() {
    Show(uiContent, false);
}

void UITask::OnDailyTaskClicked() {
    OpenList(0);
}

void UITask::OnWeeklyTaskClicked() {
    OpenList(1);
}

void UITask::OnAchievementClicked() {
    OpenList(2);
}

// Both the way to switch lists and the way to refresh the open one: calling it with the current
// `index` refills the rows from the quest service.
void UITask::OpenList(int list) {
    const Ref<SceneObject> panels[] = {uiDailyTask, uiWeeklyTask, uiAchievement};
    const Ref<Toggle> switches[] = {toggleDaily, toggleWeekly, toggleAchievement};
    for (int each = 0; each < 3; ++each) {
        Show(panels[each], each == list);
        // Setting the toggle with a notification would call back into the handler from OnEnable
        // and open the list again from inside itself.
        if (switches[each]) switches[each]->SetIsOnWithoutNotify(each == list);
    }
    index = list;
    switch (list) {
        case 0:
            if (rectDailyQuest)
                LoadTaskUI("daily", *rectDailyQuest, &UITask::OnClickedClaimDailyQuest);
            break;
        case 1:
            if (rectWeeklyQuest)
                LoadTaskUI("weekly", *rectWeeklyQuest, &UITask::OnClickedClaimWeeklyQuest);
            // Runs even when the weekly list has no content set, as the milestones have slots of
            // their own.
            LoadWeeklyStarRewards();
            break;
        default:
            if (rectAchievementQuest) {
                LoadTaskUI("achievement", *rectAchievementQuest,
                           &UITask::OnClickedClaimAchievement);
            }
    }
}

void UITask::LoadTaskUI(std::string_view taskType, SceneObject& content,
                        ClaimAction onClaimAction) {
    // Row i shows entry i of the ordered list, not of the service's list, so the same vector must
    // serve both the count of rows and the lookup.
    const std::vector<Quest> quests = OrderQuests(QuestsOf(taskType));
    GameLoadComponentUtils::LoadComponents(quests, content, [&](int i, SceneObject& item) {
        FillRow(*item.Get<UICommonComp>(), quests.at(static_cast<size_t>(i)), onClaimAction);
    });
}

// Rows are reused for other quests, so every part that depends on the quest must be set for both
// outcomes, as with the second reward, the tint and the caption. A part set only in one case would
// keep the previous quest's look.
void UITask::FillRow(UICommonComp& row, const Quest& quest, ClaimAction onClaimAction) {
    // Stands in a default reward when the quest has fewer, so the first icon and quantity can be
    // filled without an index out of range.
    const auto reward = [&](size_t i) {
        return i < quest.rewards.size() ? quest.rewards[i] : CustomItemReward{};
    };
    row.listText.at(QuestRowSlot::Description)->SetText(quest.description);
    row.listImg.at(QuestRowSlot::FirstIcon)->sprite = RewardIcon(reward(0).itemId);
    row.listText.at(QuestRowSlot::FirstQuantity)->SetText(std::to_string(reward(0).quantity));
    row.listText.at(QuestRowSlot::Progress)
        ->SetText(fmt::format("{0}/{1}", quest.currentAmount, quest.targetAmount));

    const bool second = quest.rewards.size() >= 2;
    row.listGameObject.at(QuestRowSlot::SecondReward)->SetActive(second);
    if (second) {
        row.listImg.at(QuestRowSlot::SecondIcon)->sprite = RewardIcon(reward(1).itemId);
        row.listText.at(QuestRowSlot::SecondQuantity)->SetText(std::to_string(reward(1).quantity));
    }

    // A row that showed another quest before keeps nothing of it, nor can it claim that again.
    Button& claim = *row.listButton.at(QuestRowSlot::Claim);
    claim.OnClick.Clear();
    // During the delay after a tap the record still shows the quest as unclaimed. Without the look
    // into `claiming`, switching lists and back within that second would enable the button again
    // and allow a second claim.
    const bool claimable = CanClaim(quest) && !claiming.contains(quest.id);
    claim.interactable = claimable;
    if (claimable) {
        // The quest is captured by value because the list that `quest` refers to is local to
        // LoadTaskUI and gone by the time of the tap.
        claim.OnClick.Add(this, [this, quest, button = Ref<Button>(&claim), onClaimAction] {
            OnClaimTapped(quest, button, onClaimAction);
        });
    }
    const bool done = quest.isCompleted && quest.rewardClaimed;
    row.listImg.at(QuestRowSlot::Background)->color = done ? ClaimedTint : colors::White;
    // A claimed quest's button goes grey, so that it reads apart from one still under way. A row
    // built without those sprites keeps its button.
    if (row.listImg.size() > QuestRowSlot::ClaimBody && row.listSprites.size() > 1) {
        row.listImg.at(QuestRowSlot::ClaimBody)->sprite =
            row.listSprites.at(done ? QuestRowSlot::Claimed : QuestRowSlot::Unclaimed);
    }
    // The caption before a claim is read from the row's own strings, not from the label, so a row
    // that last showed "Done" gets its wording back.
    row.listText.at(QuestRowSlot::ClaimCaption)
        ->SetText(done ? std::string(ClaimedCaption) : row.listString.at(QuestRowSlot::ClaimLabel));

    row.listImg.at(QuestRowSlot::ProgressFill)->fillAmount = quest.GetProgress();
    // The second reward may have just appeared or gone, so the elements around it have to be
    // placed anew.
    if (const auto parent = row.listGameObject.at(QuestRowSlot::Rewards)->Parent()) {
        if (const auto layout = parent->Get<Layout>()) layout->MarkDue();
    }
}

// Splits a claim in two: toast, fly-ins and locking happen now, the record follows after
// ClaimDelay. Nothing is credited here. The button is disabled for this row, and the id goes into
// `claiming` for any row rebuilt meanwhile.
void UITask::OnClaimTapped(const Quest& quest, Ref<Button> button, ClaimAction onClaimAction) {
    ShowToast(QuestClaimToast(quest.rewards));
    button->interactable = false;
    claiming.insert(quest.id);
    // Due at the same moment as the bars' fills, and made first, so that the top bar's own count
    // after the credit runs before the fills in each frame and they are what shows.
    tweens.Add(DelayedCall(*this, ClaimDelay, [this, quest, onClaimAction] {
                   // Erased before the action, because a successful claim refills the open list
                   // and FillRow reads this set.
                   claiming.erase(quest.id);
                   (this->*onClaimAction)(quest);
               }).InRealTime());
    for (const CustomItemReward& reward : quest.rewards) ShowReward(reward, button->Object());
}

// Visuals only; the credit comes from the claim action. The bars for stars and experience are
// started before the check for fly-ins, so they fill even when no icons can fly. Ids are compared
// exactly, except for shards, where "shard_" may stand anywhere in the id. An id that matches no
// branch shows nothing here.
void UITask::ShowReward(const CustomItemReward& reward, const Ref<SceneObject>& from) {
    const int amount = reward.quantity;
    const std::string& id = reward.itemId;
    if (id == "star") ShowStars(amount);
    if (id == "EXP") ShowExp(amount);

    const auto flyIns = FlyIns();
    if (!flyIns) return;
    if (id == "star") {
        flyIns->SpawnCollectWeeklyStar(amount, from, flyIns->weeklyStarRectTransform, FlyInIcons);
    } else if (id == "EXP") {
        flyIns->SpawnCollectExp(amount, from, flyIns->expRectTransform, FlyInIcons);
    } else if (id == "GE") {
        flyIns->SpawnCollectGem(amount, from, flyIns->gemRectTransform, FlyInIcons);
    } else if (id == "SP") {
        flyIns->SpawnCollectSkillPoint(amount, from, flyIns->skillPointRectTransform, FlyInIcons);
    } else if (id.find("shard_") != std::string::npos) {
        flyIns->SpawnCollectShard(amount, from, flyIns->shardsRectTransform, FlyInIcons);
    }
}

// Reads the star count at the tap, before the credit, so that the fill starts from the old value.
// With 40 stars and a reward of 15, the bar runs from 0.4 to 0.55 once ClaimDelay has passed.
void UITask::ShowStars(int quantity) {
    const int stars = Activity().currentWeeklyStar;
    const int target = SaturatingAdd(stars, quantity);
    tweens.Add(DelayedCall(*this, ClaimDelay, [this, stars, target] {
                   tweens.Add(TweenValue(*this, stars, target, StarFillSeconds, [this](int value) {
                       if (weeklyStarProgressReward)
                           weeklyStarProgressReward->fillAmount = value / FullStarBar;
                   }));
               }).InRealTime());
}

// Experience and level are copied at the tap, since by the time the fills start the credit has
// already changed the player's record. The plan is made from these old values; without a plan or a
// top bar nothing is animated, and the claim is unaffected.
void UITask::ShowExp(int quantity) {
    const PlayerStatistics& statistic = Player().Statistic;
    const int exp = statistic.Exp;
    const int level = statistic.Level;
    const auto* row = GameConfigManager::ConfigAccountLevel().GetRecordByLevel(level);
    LogError("Current EXP: {0} + {1} = {2}", exp, quantity, SaturatingAdd(exp, quantity));
    LogError("Level: {0} + {1} = {2}", level, quantity, row ? row->exp : 0);

    const std::optional<ExpShow> show = PlanExpShow(exp, quantity, level);
    if (!show || !UIUserInfo::IsInstanceValid()) return;
    const Ref<UIUserInfo> top = UIUserInfo::Instance();
    const ExpShow plan = *show;
    tweens.Add(DelayedCall(*this, ClaimDelay, [this, top, plan, level] {
                   // The fill is created only when the delay ends. With a second fill to come,
                   // this one takes 0.4 seconds and the next follows on its completion; alone it
                   // takes 0.5.
                   const float seconds = plan.nextFill ? ExpStepSeconds : ExpFillSeconds;
                   const ExpFill fill = plan.fill;
                   // The credit has already shown the new level; it is due after this fill.
                   const bool oldLevel = plan.nextFill.has_value();
                   Tween first = TweenValue(*this, fill.from, fill.to, seconds,
                                            [top, fill, oldLevel, level](int v) {
                                                // Checked at each step, because the top bar may go
                                                // away while the fill is running.
                                                if (!top) return;
                                                if (oldLevel) WriteLevel(*top, level);
                                                WriteExp(*top, v, fill.needed);
                                            });
                   tweens.Add(first);
                   if (plan.nextFill)
                       first.OnComplete([this, top, plan] { ShowNextLevel(top, plan); });
               }).InRealTime());
}

// Requires `plan.nextFill` to hold a value; the caller binds this only after checking that. The
// lambda takes copies, as the plan does not outlive the callback that passed it.
void UITask::ShowNextLevel(const Ref<UIUserInfo>& top, const ExpShow& plan) {
    const ExpFill next = *plan.nextFill;
    tweens.Add(TweenValue(*this, next.from, next.to, ExpStepSeconds,
                          [top, next, level = plan.nextLevel](int value) {
                              if (!top) return;
                              WriteLevel(*top, level);
                              WriteExp(*top, value, next.needed);
                          }));
}

// The three claim handlers differ only in the map that records the claim. The map is looked up
// when the claim is due, not at the tap, so no reference is held across the delay.
void UITask::OnClickedClaimDailyQuest(const Quest& quest) {
    OnClickedClaimQuest(quest, Activity().questDailyProgressClaimed);
}

void UITask::OnClickedClaimWeeklyQuest(const Quest& quest) {
    OnClickedClaimQuest(quest, Activity().questWeeklyProgressClaimed);
}

void UITask::OnClickedClaimAchievement(const Quest& quest) {
    OnClickedClaimQuest(quest, Activity().achievementQuestClaimed);
}

// A refused claim ends here with no sound, save or refresh. Saving comes after ClaimQuest, which
// is what changes the record.
void UITask::OnClickedClaimQuest(const Quest& quest, std::map<int, bool>& claimMap) {
    ClientDataPlayer& player = Player();
    if (!ClaimQuest(player, quest, claimMap)) return;
    PlaySfx(GameSFX::COLLECT_COIN);
    player.SaveData();
    // Refreshes the list open now, which need not be the one claimed from: a daily quest tapped
    // just before switching to the weekly list refills the weekly list. Any other `index` counts
    // as achievements.
    OpenList(index == 0 || index == 1 ? index : 2);
    CheckForClaimableQuests();
}

// Pairs slots with milestones in ascending order of stars, the order in which the map iterates.
// With five slots and three milestones the last two slots are hidden; milestones beyond the last
// slot are not shown.
void UITask::LoadWeeklyStarRewards() {
    const KeyActivity& activity = Activity();
    LogInfo("LoadWeeklyStarRewards");
    LogInfo("Current Weekly Star: {0}", activity.currentWeeklyStar);
    LogInfo("Weekly Star Rewards: {0}", activity.questWeeklyStar.size());
    if (weeklyStarProgress)
        weeklyStarProgress->fillAmount = activity.currentWeeklyStar / FullStarBar;

    const std::map<int, CustomItemReward> milestones = activity.questWeeklyStar;
    auto milestone = milestones.begin();
    for (const Ref<UICommonComp>& slot : weeklyStarRewards) {
        const bool shown = milestone != milestones.end();
        slot->Object().SetActive(shown);
        // Must come before the milestone is read, as the iterator is at the end for a hidden slot.
        if (!shown) continue;
        FillMilestone(*slot, milestone->first, milestone->second);
        ++milestone;
    }
}

// Sets a slot to one of two states. Claimed or out of reach, a tap toggles its detail; reached and
// unclaimed, it pulses and a tap claims it. Earlier handlers and tweens are cleared first, because
// this runs again on every refresh and would otherwise stack them up.
void UITask::FillMilestone(UICommonComp& slot, int stage, const CustomItemReward& reward) {
    const KeyActivity& activity = Activity();
    // A stage with no entry counts as unclaimed, and the lookup adds none.
    const auto entry = activity.questWeeklyStarClaimed.find(stage);
    const bool claimed = entry != activity.questWeeklyStarClaimed.end() && entry->second;
    slot.listText.at(MilestoneSlot::Stars)->SetText(std::to_string(stage));
    slot.listImg.at(MilestoneSlot::RewardIcon)->sprite = RewardIcon(reward.itemId);
    slot.listText.at(MilestoneSlot::Quantity)->SetText(std::to_string(reward.quantity));
    slot.listImg.at(MilestoneSlot::State)->sprite =
        slot.listSprites.at(claimed ? MilestoneSlot::Claimed : MilestoneSlot::NotClaimed);
    slot.listGameObject.at(MilestoneSlot::ClaimableMarker)->SetActive(false);

    Button& button = *slot.listButton.at(MilestoneSlot::Press);
    SceneObject& pulsing = button.Object();
    const Ref<UICommonComp> self = &slot;
    button.OnClick.Clear();
    // The pulse of a milestone that a new week has locked again ends here.
    KillTweensWithId(PulseId(stage));
    KillTweensOf(pulsing);
    // A pulse can be stopped at any size between 1 and 1.1, so the size is put back by hand.
    pulsing.SetLocalScale(1);
    // Having exactly the stage's stars is enough: at 50 stars, stage 50 can be claimed and stage
    // 60 only shows its detail.
    if (activity.currentWeeklyStar < stage || claimed) {
        button.OnClick.Add(this, [this, self] { ToggleDetail(*self); });
        return;
    }
    button.interactable = true;
    slot.listGameObject.at(MilestoneSlot::ClaimableMarker)->SetActive(true);
    // Grows for half a second and shrinks for half a second without end. It is held in `tweens`,
    // so switching the screen off stops it as well.
    tweens.Add(TweenScale(pulsing, PulseScale, PulseSeconds)
                   .Eased(Ease::InOutQuad)
                   .Looped(Forever, Loop::Yoyo)
                   .WithId(PulseId(stage)));
    button.OnClick.Add(this, [this, stage, self] { OnMilestoneTapped(stage, *self); });
}

// Keeps at most one detail open: the other slots' details close first, then this one flips, so a
// second tap on the same slot closes it.
void UITask::ToggleDetail(const UICommonComp& slot) {
    for (const Ref<UICommonComp>& other : weeklyStarRewards) {
        if (other.Get() == &slot) continue;
        other->listGameObject.at(MilestoneSlot::Detail)->SetActive(false);
    }
    SceneObject& detail = *slot.listGameObject.at(MilestoneSlot::Detail);
    detail.SetActive(!detail.ActiveSelf());
}

// The pulse and marker are stopped before the claim is tried, so they stay off even if
// ClaimMilestone gives no reward and the method returns early.
void UITask::OnMilestoneTapped(int stage, UICommonComp& slot) {
    const Ref<Button> button = slot.listButton.at(MilestoneSlot::Press);
    KillTweensWithId(PulseId(stage));
    button->Object().SetLocalScale(1);
    slot.listGameObject.at(MilestoneSlot::ClaimableMarker)->SetActive(false);

    const std::optional<CustomItemReward> reward = ClaimMilestone(Player(), stage);
    if (!reward) return;
    ShowToast(MilestoneClaimToast(*reward));
    if (const auto flyIns = FlyIns()) {
        if (reward->itemId == "GE") {
            flyIns->SpawnCollectGem(reward->quantity, button->Object(), flyIns->gemRectTransform,
                                    FlyInIcons);
        } else if (reward->itemId == "GO") {
            flyIns->SpawnCollectGold(reward->quantity, button->Object(), flyIns->goldRectTransform,
                                     FlyInIcons);
        }
    }
    // Reloading runs FillMilestone again, which shows the slot as claimed and swaps this claiming
    // handler for the one that toggles the detail.
    OnWeeklyTaskClicked();
}

void UITask::CheckForClaimableQuests() {
    const auto quests = QuestManager::Instance();
    if (!quests) return;
    // Each result is stored before they are combined. Calling UpdateNotification inside the `||`
    // below would stop at the first true and leave the remaining dots out of date.
    const bool daily = UpdateNotification(quests->GetDailyQuests(), dailyNofication);
    const bool weekly = UpdateNotification(quests->GetWeeklyQuests(), weeklyNotification);
    const bool achievement = UpdateNotification(quests->GetAchievements(), achievementNotification);
    if (UICampaign::IsInstanceValid()) {
        UICampaign::Instance()->UpdateQuestNotification(daily || weekly || achievement);
    }
}

bool UITask::UpdateNotification(const std::vector<Quest>& quests, const Ref<SceneObject>& dot) {
    // False for an empty list, which hides the dot.
    const bool any = std::ranges::any_of(quests, CanClaim);
    Show(dot, any);
    return any;
}

}  // namespace game
