#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "foundation/singletons/manual_singleton_mono.h"
#include "game_data/quests/quest.h"

namespace game {

/// Counts the player's actions towards the quests and lists the quests for their screen. Daily
/// quests start over at local midnight and weekly ones on Monday, but only once their list is read;
/// a quest counts from the first time that its list was read. F1 makes both kinds due for a reset.
class QuestManager : public ManualSingletonMono<QuestManager> {
public:
    static constexpr std::array<int, 4> WEEKLY_STAR_STAGE = {25, 50, 75, 100};

    /// For a scratch player: the dates of the resets stay out of the preferences.
    bool scratch = false;

    /// Saves, and raises `OnUpdateQuestE`. A quest that has reached its target stays there.
    void UpdateQuestProgress(QuestActionId action, int amount);

    std::vector<Quest> GetDailyQuests();
    std::vector<Quest> GetWeeklyQuests();
    std::vector<Quest> GetAchievements();
    /// In the order of the table.
    static std::vector<Quest> GetQuestsByType(std::string_view type,
                                              const std::map<int, int>& progress,
                                              const std::map<int, bool>& claimed);
    /// Reads all three lists, so it applies the resets that are due.
    bool HasAnyQuestCanClaim();

    /// As "13:59:59". Both count the time that really passes, also when the clocks change.
    static std::string GetTimeUntilNextDailyResetFormatted();
    /// As "06d 13:59:59".
    static std::string GetTimeUntilNextWeeklyResetFormatted();

private:
    void OnUpdate() override;

    /// Empty when that kind was never reset, or its date cannot be read.
    std::optional<engine::DateTime> LastReset(std::string_view key);
    void StoreResetDate(std::string_view key, const std::string& text);

    std::map<std::string_view, std::string> scratchDates;
};

/// `QuestManager::UpdateQuestProgress` on the scene's manager; only a warning when there is none.
void CountQuestAction(QuestActionId action, int amount = 1);

}  // namespace game
