/*
 * Supplies the tray with price rows from two independent sources: a random draw that rejects
 * locked rows, and forced lists from the tutorial or the wave. An empty forced list means that the
 * draw decides.
 */
#include "pipe_board/tray_roll.h"

#include <utility>

#include "battle/flow/game_battle_manager.h"
#include "battle/flow/tutorial_hooks.h"
#include "game_data/config/config_chapter_wave.h"
#include "game_data/config/config_pipe_cost.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/client_data_player.h"

namespace game {

using namespace engine;

namespace {

/// Ends the roll on a table whose locked rows hold nearly all the weight.
constexpr int MaxDraws = 10'000;

PriceRows TutorialRows(const std::vector<PipeConfigType>& kinds) {
    const ConfigPipeCost& prices = GameConfigManager::ConfigPipeCost();
    PriceRows rows;
    for (const PipeConfigType kind : kinds) {
        const ConfigPipeCostRecord* row = prices.GetConfigByPipeType(kind);
        // A kind without a row leaves no gap: if the second of three is missing, the third moves
        // into the second slot.
        if (!row) continue;
        rows.push_back(kind == PipeConfigType::T ? prices.GetConfigByPipeName("T_lv3") : row);
    }
    return rows;
}

/// A special end that the player has not unlocked, or a turret of a later chapter.
bool IsLocked(const ConfigPipeCostRecord& row, const ClientDataPlayer& player) {
    // The text of `pipeType` picks the rule. A type with "End" depends on the skill tree alone and
    // never reaches the chapter test; one with "_turret" opens once `LevelMap` reaches
    // `unlock_at_chapter`; anything else is open.
    if (row.pipeType.find("End") != std::string::npos) {
        return !player.Data.KeySkillTree.unlockedItems.contains(row.pipeType);
    }
    return row.pipeType.find("_turret") != std::string::npos &&
           player.Statistic.LevelMap < row.unlock_at_chapter;
}

}  // namespace

const ConfigPipeCostRecord* DrawUnlockedRow(const ClientDataPlayer& player) {
    ConfigPipeCost& prices = GameConfigManager::ConfigPipeCost();
    // Finds out first whether a draw can succeed at all, so a table without a suitable row does
    // not cost thousands of draws. Rows without weight do not count, because a weighted draw would
    // not bring them up.
    const bool possible = prices.FindFirst([&](const ConfigPipeCostRecord& row) {
        return row.weightRandom > 0 && !IsLocked(row, player);
    });
    // A locked row is simply drawn again, which keeps the relative weights of the unlocked ones.
    // If those hold 2 of 10 parts of the weight, a hit takes five draws on average.
    for (int draw = 0; possible && draw < MaxDraws; ++draw) {
        const ConfigPipeCostRecord* row = prices.RandomRecord();
        if (!row) {
            LogError("Pipe cost is null");
        } else if (IsLocked(*row, player)) {
            LogInfo("Pipe {} is locked.", row->pipeType);
        } else {
            return row;
        }
    }
    LogError("The tray found no unlocked piece to offer");
    return nullptr;
}

PriceRows TakeForcedRows(bool firstRoll, int wave) {
    TutorialHooks* tutorial = TutorialHooks::Find();
    // Stands before the `firstRoll` test, so a tutorial list also applies to a reroll.
    if (tutorial && tutorial->isTut && tutorial->HardPipeTutorial.contains(wave)) {
        // The exchange leaves an empty list under the wave's key. While the tutorial lasts, later
        // rolls of that wave therefore still end here, with no forced rows, and do not fall back
        // to the wave's own list.
        return TutorialRows(std::exchange(tutorial->HardPipeTutorial[wave], {}));
    }
    if (!firstRoll || !GameBattleManager::IsInstanceValid()) return {};
    const ConfigChapterWaveRecord* record = GameBattleManager::Instance()->CurrentWaveConfig();
    return record ? record->listHardPipe : PriceRows{};
}

}  // namespace game
