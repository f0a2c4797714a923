#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/text.h"
#include "game_data/config/config_enums.h"
#include "game_data/config/zq_config_data_table.h"
#include "game_data/stats/base_attribute.h"

namespace game {

/// What the rows of turrets and of zombies have in common.
struct ConfigUnitRecord {
    int id = 0;
    /// As the player sees it.
    std::string name;
    /// A sprite's name.
    std::string avatar;
    /// The template's name, by which the rest of the game knows the unit.
    std::string prefab;
    std::string rarity;
    std::string heroClass;
    int maxHP = 0;
    int atkDamage = 0;
    int defense = 0;
    float atkRadius = 0;
    /// Seconds.
    float atkInterval = 0;
    float atkSpeed = 0;
    /// Seconds.
    float atkHitDelay = 0;
    float moveSpeed = 0;

    // Not columns.
    ItemRarity eRarity = ItemRarity::Common;
    HeroClassType HeroClass = HeroClassType::None;
    int level = 0;

    BaseAttribute ToBaseAttribute() const;

protected:
    /// Sets `eRarity` and `HeroClass`, or neither: then it throws a `ConfigError` that begins with
    /// `tableLabel`.
    void ParseEnums(std::string_view tableLabel);
};

/// The queries that the turret and the zombie table share. Names match in any letter case.
template <class Record>
class ConfigUnitTable : public ZQConfigDataTable<Record> {
public:
    const Record* GetConfigRecordByPrefab(std::string_view name) const {
        return this->FindFirst(
            [&](const Record& row) { return engine::EqualsIgnoreCase(row.prefab, name); });
    }

    const Record* GetConfigRecordById(int id) const { return this->GetRecordByIndex("id", id); }

    std::vector<const Record*> GetConfigRecordsByName(std::string_view name) const {
        return this->FindAll(
            [&](const Record& row) { return engine::EqualsIgnoreCase(row.name, name); });
    }

protected:
    int MaxLevel(std::string_view name) const {
        int level = 0;
        for (const Record* row : GetConfigRecordsByName(name)) level = std::max(level, row->level);
        return level;
    }

private:
    void RebuildIndex() override {
        this->RebuildIndexByField("id");
        for (Record& row : this->MutableRecords()) row.Parse();
    }
};

}  // namespace game
