#pragma once

#include <string>
#include <vector>

#include "engine/core/text.h"
#include "game_data/config/zq_config_data_table.h"

namespace game {

/// One node of the skill tree.
struct ConfigSkillTreeRecord {
    /// The key of the node among those that the player owns.
    int id = 0;
    /// The node that must be owned first; 0 for none, -1 for a root, owned from the start.
    int required = 0;
    /// 1 for a stage of the tree; anything else is a bonus node.
    int isUpStage = 0;
    /// The bonus that it raises ("atk", "hp", "speed", "defense", "income", "luck"), or
    /// "unlock_stage", or "coming_soon".
    std::string type;
    /// The pieces that a stage unlocks, separated by ";".
    std::string unlock_items;
    /// Skill points.
    int cost = 0;
    /// What it adds to the total of its `type`.
    int point = 0;

    CONFIG_COLUMNS(id, required, isUpStage, type, unlock_items, cost, point)

    /// Keeps empty pieces: an empty cell gives one empty text.
    std::vector<std::string> ListItems;
};

/// The skill tree's nodes, in the order in which its screen lays them out.
class ConfigSkillTree : public ZQConfigDataTable<ConfigSkillTreeRecord> {
public:
    const ConfigSkillTreeRecord* GetConfigRecordById(int id) const {
        return GetRecordByIndex("id", id);
    }

private:
    void RebuildIndex() override {
        RebuildIndexByField("id");
        for (auto& row : MutableRecords()) {
            const auto items = engine::Split(row.unlock_items, ';');
            row.ListItems.assign(items.begin(), items.end());
        }
    }
};

}  // namespace game
