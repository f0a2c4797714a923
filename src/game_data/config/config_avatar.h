#pragma once

#include <string>

#include "game_data/config/zq_config_data_table.h"

namespace game {

/// One picture that the player can choose for the profile.
struct ConfigAvatarRecord {
    int id = 0;
    /// A sprite's name, which is also what the profile stores.
    std::string avt_name;
    /// The account level from which it can be chosen.
    int lv_required = 0;

    CONFIG_COLUMNS(id, avt_name, lv_required)
};

/// The avatars, in the order in which the profile lays them out.
class ConfigAvatar : public ZQConfigDataTable<ConfigAvatarRecord> {
public:
    /// Finds nothing, because this table builds no index: go through `Records`.
    const ConfigAvatarRecord* GetConfigRecordById(int id) const {
        return GetRecordByIndex("id", id);
    }
};

}  // namespace game
