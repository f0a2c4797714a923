#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/helpers/weighted_random_util.h"
#include "game_data/config/zq_config_data_table.h"
#include "game_data/constants/pipe_config_type.h"
#include "game_data/constants/pipe_line_type.h"

namespace game {

/// One kind of piece at one level, as the tray offers it.
struct ConfigPipeCostRecord {
    int id = 0;
    /// The cell is a kind's name with an optional level, "gatling_turret_lv2". After the load this
    /// is the base kind: the name alone.
    std::string pipeType;
    /// Battle gold.
    int cost = 0;
    /// 0 or less keeps the row out of the tray's random pick.
    int weightRandom = 0;
    int unlock_at_chapter = 0;

    CONFIG_COLUMNS(id, pipeType, cost, weightRandom, unlock_at_chapter)

    int level = 1;
    game::PipeConfigType PipeConfigType = game::PipeConfigType::Straight;
    game::PipeLineType PipeLineType = game::PipeLineType::Start;
    /// The kind cell as it is written.
    std::string Name;

    /// Derives the fields from the kind cell. An unknown kind is logged and leaves the defaults.
    void Parse();
};

/// The prices of the pieces, and the tray's random pick among them. A lookup takes the first row
/// that matches, and compares names in any letter case. Numbers are 0 when no row matches.
class ConfigPipeCost : public ZQConfigDataTable<ConfigPipeCostRecord> {
public:
    /// One weighted draw. Null when the row drawn has an unknown kind that no other row stands in
    /// for. Throws `std::logic_error` when no row has a weight.
    const ConfigPipeCostRecord* RandomRecord();
    /// Every turret row is as likely as any other. Null when there is none.
    const ConfigPipeCostRecord* GetRandomTurret() const;

    const ConfigPipeCostRecord* GetConfigRecordById(int id) const;
    /// By the whole kind cell, its level included.
    const ConfigPipeCostRecord* GetConfigByPipeName(std::string_view name) const;
    const ConfigPipeCostRecord* GetConfigByPipeType(PipeConfigType kind) const;
    const ConfigPipeCostRecord* GetConfigNextLevel(std::string_view baseKind, int level) const;
    bool IsCanLevelUp(std::string_view baseKind, int level) const;

    /// 0 for `Start` and `End`, which name no row.
    int GetCostByPipeType(PipeLineType kind) const;
    int GetCostByPipePrefab(std::string_view baseKind) const;
    /// For `End`, that of the first turret.
    int GetUnlockChapterByPipeType(PipeLineType kind) const;
    int GetUnlockChapterByPipeType(std::string_view baseKind) const;

    /// One for each row, in file order: its kind's name, its level and its weight.
    std::vector<ItemWeightRandom> listWeightRandoms;

private:
    void RebuildIndex() override;
    const ConfigPipeCostRecord* FindByBaseKind(std::string_view baseKind) const;

    WeightedRandomUtil<> weightRandom;
};

}  // namespace game
