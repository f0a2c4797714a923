/*
 * Replaces the cooldown with `isDone`: `Discharge` sets it without calling the base version, and
 * `Init` clears it along with the old wall.
 */
#include "pipe_board/specials/pipe_end_wall.h"

#include "foundation/pool/object_pool_manager.h"
#include "pipe_board/specials/ground_strikes.h"

namespace game {

void PipeEnd_Wall::Init() {
    PipeEndSpecial::Init();
    isDone = false;
    // A wall may still be falling here, and its tween must not move it once it is pooled.
    if (wallSpawn) engine::KillTweensOf(*wallSpawn);
    ObjectPoolManager::Unspawn(wallSpawn);
    wallSpawn = {};
}

void PipeEnd_Wall::ActionSpawnWall() {
    wallSpawn = DropWall(wall, posSpawnWall, Damage);
}

void PipeEnd_Wall::Discharge() {
    isDone = true;
    SetProgress(1);
}

}  // namespace game
