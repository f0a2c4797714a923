/*
 * Throws a grenade across the screen at the first live turret and, when it arrives, buffs the
 * turrets that were live at the throw.
 */
#include "pipe_board/specials/pipe_end_buff_speed.h"

#include "battle/flow/spawn_manager.h"
#include "engine/core/log.h"
#include "foundation/pool/object_pool_manager.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/constants/game_sounds.h"
#include "pipe_board/specials/air_strikes.h"
#include "pipe_board/specials/arc_throw.h"
#include "pipe_board/specials/ground_strikes.h"

namespace game {

using namespace engine;

void PipeEnd_BuffSpeed::DoBuffTurret() {
    LogInfo("Buff speed effect activated!");
    PlaySfx(GameSFX::FREEZE);
    UnitList turrets = SpawnManager::GetActiveHeroList();
    std::erase_if(turrets, [](const Ref<Unit>& turret) { return !turret || !turret->IsLive(); });
    // Leaves before a grenade is taken, and also guards `front()` below.
    if (turrets.empty()) return;

    const Ref<ArcThrow> thrown = TakeGrenade(grenade);
    if (!thrown) return;
    // Holds the turret list by value, so one placed during the flight gets no buff. `Damage`
    // serves here as the percentage of the speed-up.
    const auto burst = [thrown, turrets, buff = SpeedBuff{fxBuff, Damage, duration}] {
        ObjectPoolManager::Unspawn(thrown->Object());
        BuffTurrets(turrets, buff);
    };
    const Vec2 target{ScreenPoint(turrets.front()->Position())};
    thrown->MoveArcUI(Vec2{grenade->Position()}, target, burst);
}

}  // namespace game
