/*
 * Throws a pooled grenade from the piece and leaves the freeze to the callback that goes with the
 * throw, so creeps are neither slowed nor hurt when the piece fires.
 */
#include "pipe_board/specials/pipe_end_freeze.h"

#include "engine/core/log.h"
#include "foundation/pool/object_pool_manager.h"
#include "pipe_board/specials/air_strikes.h"
#include "pipe_board/specials/arc_throw.h"
#include "pipe_board/specials/ground_strikes.h"

namespace game {

using namespace engine;

namespace {
constexpr Vec3 LandingPoint{0, 0, 4};
constexpr int Hops = 3;
}  // namespace

void PipeEnd_Freeze::DoFreezeAllEnemy() {
    LogInfo("Freeze effect activated!");
    const Ref<ArcThrow> thrown = TakeGrenade(grenade);
    if (!thrown) return;
    // Damage and duration are copied at the throw. The callback touches no member of the piece, so
    // it still works if the piece changes or goes away while the grenade flies.
    const auto burst = [thrown, damage = Damage, seconds = duration] {
        ObjectPoolManager::Unspawn(thrown->Object());
        FreezeAllCreeps(damage, seconds);
    };
    thrown->ArcThenBounceToTarget(Vec2{Position()}, Vec2{ScreenPoint(LandingPoint)}, Hops, burst);
}

}  // namespace game
