#pragma once

#include <deque>
#include <optional>
#include <string>

#include "game_data/config/json_cells.h"
#include "game_data/config/zq_config_data_table.h"

namespace game {

/// One day of the daily reward.
struct ConfigDailyRewardRecord {
    int day = 0;
    std::string reward;

    CONFIG_COLUMNS(day, reward)

    /// Absent for an empty cell.
    std::optional<CustomItemReward> Reward;
};

/// What the player gets for coming back, day by day.
class ConfigDailyReward : public ZQConfigDataTable<ConfigDailyRewardRecord> {
public:
    const std::deque<ConfigDailyRewardRecord>& GetAllDailyReward() const { return Records(); }

private:
    void RebuildIndex() override {
        RebuildIndexByField("day");
        for (auto& row : MutableRecords()) row.Reward = ParseRewardCell(row.reward);
    }
};

}  // namespace game
