#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game_data/config/json_cells.h"
#include "game_data/config/zq_config_data_table.h"

namespace game {

/// One chapter of the campaign, and what it pays.
struct ConfigChapterRecord {
    /// From 1.
    int chapter = 0;
    std::string title;
    std::string icon;
    std::string battleBackground;
    std::string heroes;
    std::string rewards;
    std::string rewardwave;

    CONFIG_COLUMNS(chapter, title, icon, battleBackground, heroes, rewards, rewardwave)

    std::vector<std::string> ListHeroes;
    /// Absent for an empty cell, as is the next.
    std::optional<std::vector<CustomItemReward>> ListRewards;
    /// The chests along the way.
    std::optional<RewardsByWave> ListRewardWave;

    /// Derives the lists from the cells. Throws when one is malformed.
    void Parse();
};

/// The campaign's chapters.
class ConfigChapter : public ZQConfigDataTable<ConfigChapterRecord> {
public:
    const ConfigChapterRecord* GetChapterRecord(int chapter) const;

private:
    void RebuildIndex() override;
};

}  // namespace game
