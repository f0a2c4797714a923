/*
 * Resolves each row's kind once the table is loaded, and works out a piece's damage from its
 * level. Lookups by kind depend on that step, since a row holds `Start` until it is parsed.
 */
#include "game_data/config/config_bonus_item.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/core/text.h"
#include "foundation/helpers/saturating.h"
#include "game_data/config/pipe_kind_cell.h"

namespace game {

void ConfigBonusItemRecord::Parse() {
    pipeLineType = ParsePipeKindCell(itemType, id);
}

int ConfigBonusItemRecord::GetBonusDamage(int level) const {
    // Level 0 and below count as level 1, which adds nothing.
    const auto steps = static_cast<float>(std::max(level, 1) - 1);
    // With a bonus of 10, damage 55 and level 4, this is 30 percent of 55, or 16.5, so 16.
    return engine::FloorToInt(levelBonus * steps / 100 * static_cast<float>(damage));
}

int ConfigBonusItemRecord::GetDamage(int level) const {
    return SaturatingAdd(damage, GetBonusDamage(level));
}

const ConfigBonusItemRecord* ConfigBonusItem::GetConfigRecordsByItemType(
    std::string_view name) const {
    return FindFirst([&](const auto& row) { return engine::EqualsIgnoreCase(row.itemType, name); });
}

const ConfigBonusItemRecord* ConfigBonusItem::GetConfigRecordByType(PipeLineType kind) const {
    return FindFirst([&](const auto& row) { return row.pipeLineType == kind; });
}

void ConfigBonusItem::RebuildIndex() {
    RebuildIndexByField("id");
    for (auto& row : MutableRecords()) row.Parse();
}

}  // namespace game
