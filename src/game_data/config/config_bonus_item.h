#pragma once

#include <string>
#include <string_view>

#include "game_data/config/zq_config_data_table.h"
#include "game_data/constants/pipe_line_type.h"

namespace game {

/// One special end piece, such as the rocket or the mine.
struct ConfigBonusItemRecord {
    int id = 0;
    /// The name of a `PipeLineType`, and the piece's id in the inventory.
    std::string itemType;
    std::string itemName;
    std::string itemDescription;
    /// A sprite's name.
    std::string icon;
    /// The ammunition that the piece collects before it fires.
    int bullet_required = 0;
    /// At level 1.
    int damage = 0;
    int unlock_cost = 0;
    int unlock_at_chapter = 0;
    /// The percentage of `damage` that each further level adds.
    float levelBonus = 0;
    /// Seconds that the effect lasts.
    float duration = 0;
    /// Seconds of cooldown.
    float countdown = 0;

    CONFIG_COLUMNS(id, itemType, itemName, itemDescription, icon, bullet_required, damage,
                   unlock_cost, unlock_at_chapter, levelBonus, duration, countdown)

    PipeLineType pipeLineType = PipeLineType::Start;

    /// Throws `ConfigError` when `itemType` names no kind.
    void Parse();
    /// What the levels above the first add, rounded down.
    int GetBonusDamage(int level) const;
    int GetDamage(int level) const;
};

/// The special end pieces.
class ConfigBonusItem : public ZQConfigDataTable<ConfigBonusItemRecord> {
public:
    /// In any letter case.
    const ConfigBonusItemRecord* GetConfigRecordsByItemType(std::string_view name) const;
    const ConfigBonusItemRecord* GetConfigRecordByType(PipeLineType kind) const;
    const ConfigBonusItemRecord* GetConfigRecordById(int id) const {
        return GetRecordByIndex("id", id);
    }

private:
    void RebuildIndex() override;
};

}  // namespace game
