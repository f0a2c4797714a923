/*
 * Unpacks each wave's spawn list and hard pieces after loading, and answers questions about a
 * chapter by going through the rows. The pipe costs have to be loaded first, because the hard
 * pieces are looked up there by name.
 */
#include "game_data/config/config_chapter_wave.h"

#include <set>

#include "engine/core/text.h"
#include "game_data/config/config_pipe_cost.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/config/json_cells.h"

namespace game {

void ConfigChapterWaveRecord::Parse() {
    Enemies = ParseSpawnListCell(enemies);
    // Parsing a row again must not list its pieces twice.
    listHardPipe.clear();
    if (hard_pipe.empty()) return;
    for (const std::string_view name : engine::Split(hard_pipe, ';')) {
        const auto* pipe = GameConfigManager::ConfigPipeCost().GetConfigByPipeName(name);
        // A name without a cost row is dropped. The pointers lead into the cost table's own rows,
        // so parse this table again once those are replaced.
        if (pipe) listHardPipe.push_back(pipe);
    }
}

const ConfigChapterWaveRecord* ConfigChapterWave::GetConfig(int chapter, int wave) const {
    return FindFirst([&](const auto& row) { return row.chapter == chapter && row.wave == wave; });
}

std::vector<const ConfigChapterWaveRecord*> ConfigChapterWave::GetConfigs(int chapter) const {
    return FindAll([&](const auto& row) { return row.chapter == chapter; });
}

std::vector<std::string> ConfigChapterWave::GetUniqueUnitsInChapter(int chapter) const {
    std::vector<std::string> units;
    std::set<std::string_view> seen;
    for (const ConfigChapterWaveRecord* row : GetConfigs(chapter)) {
        if (!row->Enemies) continue;
        for (const ConfigWaveSpawnEnemyRecord& spawn : *row->Enemies) {
            // `insert` reports whether the name is new, so A, B, A gives A, B.
            if (!spawn.unit.empty() && seen.insert(spawn.unit).second) units.push_back(spawn.unit);
        }
    }
    return units;
}

void ConfigChapterWave::RebuildIndex() {
    RebuildIndexByField("idx");
    for (ConfigChapterWaveRecord& row : MutableRecords()) row.Parse();
}

}  // namespace game
