/*
 * Pays battle gold when a bubble passes, after the base class has counted its ammunition.
 */
#include "pipe_board/pipe_income.h"

#include "engine/core/log.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/constants/game_sounds.h"
#include "game_data/player/game_data_manager.h"

namespace game {

void Pipe_Income::OnBulletThrough(BulletFlow& bubble) {
    PipeLine::OnBulletThrough(bubble);
    engine::LogInfo("Add Battle Coin effect activated!");
    LoadProgress();
    // The current bubble is already counted: with 10 required, one that lifts the count from 8 to
    // 10 is paid for.
    if (CountBulletThrough < BulletRequired) return;
    ShowGain(mid ? *mid : Object(), fmt::format("<sprite name=\"GO\"> +{}", incomeAmount));
    GameDataManager::PlayerMe().IncreaseGoldBattle(incomeAmount);
    PlaySfx(GameSFX::COLLECT_COIN);
}

}  // namespace game
