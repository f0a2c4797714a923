/*
 * Counts player actions towards daily, weekly and achievement quests, and lists those quests by
 * joining the quest table with the progress and claimed maps in the player's record. Counting
 * touches only quests that already have an entry in those maps, and the entries are made when a
 * list is read, so a list has to be read before its quests can count. Reading the daily or weekly
 * list also applies a reset that is due. The dates of the last resets live outside the record, in
 * the preferences or, for a scratch player, in memory.
 */
#include "game_data/quests/quest_manager.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/wall_clock.h"
#include "engine/storage/storage.h"
#include "foundation/events/game_event_publisher.h"
#include "game_data/config/config_quest.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/constants/game_keys.h"
#include "game_data/player/game_data_manager.h"

namespace game {
namespace {

using engine::DateTime;
using engine::WallClock::Now;

// The reset dates are stored under these names. Under a new name `LastReset` would find no date,
// and the next read would wipe the progress of that kind.
constexpr std::string_view DailyResetKey = "LastDailyResetDate";
constexpr std::string_view WeeklyResetKey = "LastWeeklyResetDate";
constexpr int GemsPerStarStage = 100;

/// In the order of `QuestActionId`.
constexpr std::array<std::string_view, 11> ActionNames = {
    "NONE",        "PLACE_TURRETS",  "KILL_ZOMBIES",      "SELL_ITEM",
    "GAIN_GOLD",   "PASS_WAVE",      "CLEAR_CHAPTER",     "CHANGE_NAME",
    "LEVEL_UP_25", "UPGRADE_TURRET", "UPGRADE_SKILL_TREE"};

/// One kind of quest, and where the player's record keeps its state.
struct QuestKind {
    // Must equal the text in the table's `typeQuest` column exactly.
    std::string_view type;
    // References into the player's record: even a const `QuestKind` writes through them, and it
    // must not outlive that record.
    std::map<int, int>& progress;
    std::map<int, bool>& claimed;
};

KeyActivity& Activity() {
    return GameDataManager::PlayerMe().Data.KeyActivity;
}

QuestKind Daily() {
    return {"daily", Activity().questDailyProgress, Activity().questDailyProgressClaimed};
}

QuestKind Weekly() {
    return {"weekly", Activity().questWeeklyProgress, Activity().questWeeklyProgressClaimed};
}

QuestKind Achievements() {
    return {"achievement", Activity().achievementQuestProgress, Activity().achievementQuestClaimed};
}

const auto& QuestRows() {
    return GameConfigManager::ConfigQuest().Records();
}

std::vector<Quest> List(const QuestKind& kind) {
    return QuestManager::GetQuestsByType(kind.type, kind.progress, kind.claimed);
}

// Adds `amount` to each quest of this kind that waits for the action, held between 0 and the
// target: 8 of 10 plus 5 gives 10.
void Count(const QuestKind& kind, std::string_view action, int amount) {
    for (const auto& row : QuestRows()) {
        if (row.typeQuest != kind.type || row.questActionId != action) continue;
        const auto entry = kind.progress.find(row.id);
        // No entry means that the list was not read yet, so the quest does not count. A finished
        // quest is left alone, so a negative amount cannot undo it.
        if (entry == kind.progress.end() || entry->second >= row.required) continue;
        // Summed in 64 bits, so a huge amount cannot overflow before it is clamped.
        const std::int64_t sum = std::int64_t{entry->second} + amount;
        entry->second = sum < 0 ? 0 : static_cast<int>(std::min<std::int64_t>(sum, row.required));
    }
}

void AddEntries(const QuestKind& kind) {
    for (const auto& row : QuestRows()) {
        if (row.typeQuest != kind.type) continue;
        // `emplace` leaves an existing entry as it is, so this alone never resets a quest.
        kind.progress.emplace(row.id, 0);
        kind.claimed.emplace(row.id, false);
    }
}

void StartOver(const QuestKind& kind) {
    // Clearing comes first because `AddEntries` keeps old values; it also drops quests that have
    // left the table.
    kind.progress.clear();
    kind.claimed.clear();
    AddEntries(kind);
}

void ResetStarTrack() {
    KeyActivity& activity = Activity();
    activity.questWeeklyStar.clear();
    activity.questWeeklyStarClaimed.clear();
    int gems = 0;
    for (const int stage : QuestManager::WEEKLY_STAR_STAGE) {
        // The gems grow from stage to stage: 100, 200, 300 and 400 for the stages 25, 50, 75 and
        // 100.
        gems += GemsPerStarStage;
        activity.questWeeklyStar[stage] = {std::string(PFConstants::GEM), gems, ""};
        activity.questWeeklyStarClaimed[stage] = false;
    }
    activity.currentWeeklyStar = 0;
}

DateTime MidnightAfter(DateTime time) {
    return time.Date().AddDays(1);
}

DateTime MondayAfter(DateTime time) {
    // Sunday is day 0, so it gives 1 day, Saturday (7 - 6) % 7 + 1 = 2, and Monday 7: a reset made
    // on a Monday lasts the whole week.
    return time.Date().AddDays((7 - static_cast<int>(time.DayOfWeek())) % 7 + 1);
}

std::chrono::seconds TimeUntil(DateTime localTime) {
    // Subtracting in UTC counts an hour that the clocks skip or repeat. A moment already past
    // gives zero instead of a negative time.
    const engine::TimeSpan span = localTime.ToUtc() - engine::WallClock::UtcNow();
    return std::chrono::floor<std::chrono::seconds>(std::max(span, engine::TimeSpan::zero()));
}

std::string ClockText(std::chrono::seconds span) {
    // The hours are not cut at 24, so a day of 25 hours can show "24:59:59".
    const std::chrono::hh_mm_ss parts(span);
    return fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(),
                       parts.seconds().count());
}

}  // namespace

// Applies no reset itself: what is counted after midnight but before the daily list is read goes
// to the old entries, which that read then clears.
void QuestManager::UpdateQuestProgress(QuestActionId action, int amount) {
    for (const QuestKind& kind : {Daily(), Weekly(), Achievements()}) {
        Count(kind, ActionNames.at(static_cast<std::size_t>(action)), amount);
        GameDataManager::SaveData();
    }
    GameEventPublisher::OnUpdateQuest();
}

std::vector<Quest> QuestManager::GetDailyQuests() {
    const auto last = LastReset(DailyResetKey);
    // The dates outlive a save that was set aside, and the new player must not wait for quests.
    if (!last || Now() >= MidnightAfter(*last) || Daily().progress.empty()) {
        // The progress is saved before the date is stored. If the game stops in between, the old
        // date still stands and the reset simply runs again.
        StartOver(Daily());
        GameDataManager::SaveData();
        StoreResetDate(DailyResetKey, Now().ToIso());
    }
    return List(Daily());
}

std::vector<Quest> QuestManager::GetWeeklyQuests() {
    const auto last = LastReset(WeeklyResetKey);
    // Both must be empty: `ResetStarTrack` always fills the stars, so a table without weekly
    // quests does not cause a reset at each read.
    const bool neverBegun = Weekly().progress.empty() && Activity().questWeeklyStar.empty();
    if (!last || Now() >= MondayAfter(*last) || neverBegun) {
        StartOver(Weekly());
        ResetStarTrack();
        GameDataManager::SaveData();
        StoreResetDate(WeeklyResetKey, Now().ToIso());
    }
    // Both notes of a reset are at error level on purpose, like the other progress messages.
    if (!last) engine::LogError("Reset weekly quest");
    return List(Weekly());
}

std::vector<Quest> QuestManager::GetAchievements() {
    const QuestKind kind = Achievements();
    // Achievements have no reset date; their entries are made once and then kept.
    if (kind.progress.empty()) AddEntries(kind);
    GameDataManager::SaveData();
    return List(kind);
}

std::vector<Quest> QuestManager::GetQuestsByType(std::string_view type,
                                                 const std::map<int, int>& progress,
                                                 const std::map<int, bool>& claimed) {
    std::vector<Quest> quests;
    for (const auto& row : QuestRows()) {
        if (row.typeQuest != type) continue;
        // A quest without an entry shows 0 and is not completed, even if its target is 0.
        const bool tracked = progress.contains(row.id);
        const int amount = tracked ? progress.at(row.id) : 0;
        quests.push_back({.id = row.id,
                          .description = row.desc,
                          .targetAmount = row.required,
                          .currentAmount = amount,
                          .isCompleted = tracked && amount >= row.required,
                          .rewardClaimed = claimed.contains(row.id) && claimed.at(row.id),
                          .rewards = row.Rewards.value_or(std::vector<CustomItemReward>{})});
    }
    return quests;
}

bool QuestManager::HasAnyQuestCanClaim() {
    const auto canClaim = [](const Quest& quest) {
        return quest.isCompleted && !quest.rewardClaimed;
    };
    // All three lists are built before the first is searched, so each call applies due resets and
    // saves at least once, through `GetAchievements`.
    const std::array lists = {GetDailyQuests(), GetWeeklyQuests(), GetAchievements()};
    return std::ranges::any_of(
        lists, [&](const auto& quests) { return std::ranges::any_of(quests, canClaim); });
}

std::string QuestManager::GetTimeUntilNextDailyResetFormatted() {
    return ClockText(TimeUntil(MidnightAfter(Now())));
}

std::string QuestManager::GetTimeUntilNextWeeklyResetFormatted() {
    const std::chrono::seconds span = TimeUntil(MondayAfter(Now()));
    // In the last second before the reset the text is "00:00:00", without the days.
    if (span.count() == 0) return ClockText(span);
    const auto days = std::chrono::floor<std::chrono::days>(span);
    return fmt::format("{:02}d {}", days.count(), ClockText(span - days));
}

void QuestManager::OnUpdate() {
    if (!engine::Input::KeyDown(engine::Key::F1)) return;
    // Only the dates change here; the progress stays until each list is next read.
    StoreResetDate(DailyResetKey, "");
    StoreResetDate(WeeklyResetKey, "");
    engine::LogError("Reset daily and weekly quest");
}

std::optional<DateTime> QuestManager::LastReset(std::string_view key) {
    // `scratchDates` keeps views as its keys, so a key must outlive the manager, as the two
    // constants above do.
    return DateTime::ParseIso(scratch ? scratchDates[key] : engine::Preferences().GetText(key));
}

void QuestManager::StoreResetDate(std::string_view key, const std::string& text) {
    if (scratch) {
        scratchDates[key] = text;
        return;
    }
    engine::Preferences().SetText(key, text);
    // Flushed at once, so that the date does not lag behind the progress saved just before.
    engine::Preferences().Flush();
}

void CountQuestAction(QuestActionId action, int amount) {
    if (const auto quests = QuestManager::Instance()) quests->UpdateQuestProgress(action, amount);
}

}  // namespace game
