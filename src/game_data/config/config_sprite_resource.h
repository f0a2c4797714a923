#pragma once

#include <string>

#include "game_data/config/zq_config_data_table.h"

namespace game {

/// An item and the name of its sprite.
struct ConfigSpriteResourceRecord {
    std::string itemId;
    std::string icon;

    CONFIG_COLUMNS(itemId, icon)
};

/// The icons of the items that rewards are made of.
class ConfigSpriteResource : public ZQConfigDataTable<ConfigSpriteResourceRecord> {
public:
    /// Empty for an unknown item. Letter case matters.
    std::string GetIconById(std::string_view itemId) const {
        const auto* row = GetRecordByIndex("itemId", std::string(itemId));
        return row && !itemId.empty() ? row->icon : std::string();
    }

private:
    void RebuildIndex() override { RebuildIndexByField("itemId"); }
};

}  // namespace game
