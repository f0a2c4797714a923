#pragma once

#include "game_data/config/zq_config_data_table.h"

namespace game {

/// One level of the player's account.
struct ConfigAccountLevelRecord {
    int level = 0;
    /// The experience from this level to the next.
    int exp = 0;
    int cumExp = 0;
    /// The gems for reaching it.
    int gemReward = 0;

    CONFIG_COLUMNS(level, exp, cumExp, gemReward)
};

/// The account's levels, in ascending order.
class ConfigAccountLevel : public ZQConfigDataTable<ConfigAccountLevelRecord> {
public:
    /// The last row serves every level from its own upward.
    const ConfigAccountLevelRecord* GetRecordByLevel(int level) const {
        if (!Records().empty() && level >= Records().back().level) return &Records().back();
        return GetRecordByIndex("level", level);
    }

private:
    void RebuildIndex() override { RebuildIndexByField("level"); }
};

}  // namespace game
