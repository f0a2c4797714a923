#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game_data/config/json_cells.h"
#include "game_data/config/zq_config_data_table.h"

namespace game {

/// One quest, and what it pays.
struct ConfigQuestRecord {
    /// The key of the quest's progress in the player record.
    int id = 0;
    /// "daily", "weekly" or "achievement".
    std::string typeQuest;
    /// The exact name of a `QuestActionId`.
    std::string questActionId;
    std::string desc;
    /// The progress that completes it.
    int required = 0;
    std::string reward;

    CONFIG_COLUMNS(id, typeQuest, questActionId, desc, required, reward)

    /// Absent for an empty cell.
    std::optional<std::vector<CustomItemReward>> Rewards;
};

/// The daily and weekly quests and the achievements.
class ConfigQuest : public ZQConfigDataTable<ConfigQuestRecord> {
public:
    /// Letter case matters.
    std::vector<const ConfigQuestRecord*> GetListRecordByTypeQuest(std::string_view type) const {
        return FindAll([&](const auto& row) { return row.typeQuest == type; });
    }

private:
    void RebuildIndex() override {
        RebuildIndexByField("id");
        for (auto& row : MutableRecords()) row.Rewards = ParseRewardListCell(row.reward);
    }
};

}  // namespace game
