#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game_data/config/config_wave_spawn_enemy_record.h"
#include "game_data/config/zq_config_data_table.h"

namespace game {

struct ConfigPipeCostRecord;

/// One wave of one chapter.
struct ConfigChapterWaveRecord {
    int idx = 0;
    int chapter = 0;
    /// From 1 within the chapter.
    int wave = 0;
    std::string enemies;
    /// The battle gold that the wave grants.
    int goldStart = 0;
    std::string hard_pipe;

    CONFIG_COLUMNS(idx, chapter, wave, enemies, goldStart, hard_pipe)

    /// Absent for an empty cell.
    std::optional<std::vector<ConfigWaveSpawnEnemyRecord>> Enemies;
    /// The pieces that the wave's first roll must offer. None is null.
    std::vector<const ConfigPipeCostRecord*> listHardPipe;

    /// Derives the lists from the cells, for which `GameConfigManager::ConfigPipeCost` must be
    /// loaded. Throws when the spawn list is malformed.
    void Parse();
};

/// The waves of all chapters. A chapter has as many waves as it has rows here.
class ConfigChapterWave : public ZQConfigDataTable<ConfigChapterWaveRecord> {
public:
    const ConfigChapterWaveRecord* GetConfig(int chapter, int wave) const;
    std::vector<const ConfigChapterWaveRecord*> GetConfigs(int chapter) const;
    /// The chapter's zombies, in the order in which they first appear.
    std::vector<std::string> GetUniqueUnitsInChapter(int chapter) const;

private:
    void RebuildIndex() override;
};

}  // namespace game
