/*
 * Drops `numDrop` mines at random points around a spot ahead of the base and records them in one
 * static list. That list is shared, so `Init` of one mine piece also takes away the mines that the
 * others dropped.
 */
#include "pipe_board/specials/pipe_end_mine.h"

#include "battle/flow/game_battle_manager.h"
#include "engine/core/random.h"
#include "foundation/pool/object_pool_manager.h"
#include "pipe_board/specials/ground_strikes.h"
#include "pipe_board/specials/pipe_mine_ability.h"

namespace game {

using namespace engine;

namespace {
constexpr float FieldAheadOfBase = 6;
constexpr float DropHeight = 20;

// `span` is the whole width, half of it on each side: a centre of 6 and a span of 5 give 3.5 to
// 8.5.
float Around(float centre, float span) {
    return Random().Range(centre - span / 2, centre + span / 2);
}
}  // namespace

void PipeEnd_Mine::Init() {
    PipeEndSpecial::Init();
    ClearListMineAbility();
}

void PipeEnd_Mine::ActionRandomMine() {
    const auto battle = GameBattleManager::Instance();
    if (!battle || !battle->basePlayer) return;
    const Vec3 base = battle->basePlayer->Position();
    for (int i = 0; i < numDrop; ++i) {
        const Vec3 from{Around(base.x, height), DropHeight,
                        Around(base.z + FieldAheadOfBase, width)};
        listMineAbility.push_back(DropMine(mine, from, Damage, radius));
    }
}

void PipeEnd_Mine::ClearListMineAbility() {
    for (const Ref<PipeMineAbility>& dropped : listMineAbility) {
        if (!dropped) continue;
        // Tweens end before the mine goes back, or a fall still in progress would go on moving an
        // object that is already in the pool.
        KillTweensOf(dropped->Object());
        ObjectPoolManager::Unspawn(dropped->Object());
    }
    listMineAbility.clear();
}

}  // namespace game
