#pragma once

#include <string>

#include "game_data/config/pipe_kind_cell.h"
#include "game_data/config/zq_config_data_table.h"

namespace game {

/// How the garage describes one kind of pipe.
struct ConfigBonusPipeRecord {
    int id = 0;
    /// The name of a `PipeLineType`.
    std::string pipeType;
    std::string pipeName;
    std::string pipeDescription;
    /// A sprite's name.
    std::string icon;
    int unlock_cost = 0;
    int unlock_at_chapter = 0;

    CONFIG_COLUMNS(id, pipeType, pipeName, pipeDescription, icon, unlock_cost, unlock_at_chapter)

    PipeLineType pipeLineType = PipeLineType::Start;

    /// Throws `ConfigError` when `pipeType` names no kind.
    void Parse() { pipeLineType = ParsePipeKindCell(pipeType, id); }
};

/// The descriptions of the pipes.
class ConfigBonusPipe : public ZQConfigDataTable<ConfigBonusPipeRecord> {
public:
    const ConfigBonusPipeRecord* GetConfigRecordById(int id) const {
        return GetRecordByIndex("id", id);
    }

private:
    void RebuildIndex() override {
        RebuildIndexByField("id");
        for (auto& row : MutableRecords()) row.Parse();
    }
};

}  // namespace game
