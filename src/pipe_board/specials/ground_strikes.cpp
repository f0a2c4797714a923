/*
 * Spawns pooled cars, mines and walls, arms them through their components and moves them with
 * tweens, while the freeze and the turret buff act at once on a list of units. What a spawned
 * object does on contact is left to its component.
 */
#include "pipe_board/specials/ground_strikes.h"

#include "battle/effects/damage_dealer.h"
#include "battle/effects/effect_applier.h"
#include "battle/units/unit_wall.h"
#include "engine/tween/tweens.h"
#include "foundation/pool/object_pool_manager.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/constants/game_sounds.h"
#include "pipe_board/specials/blast.h"
#include "pipe_board/specials/pipe_car_ability.h"
#include "pipe_board/specials/pipe_mine_ability.h"

namespace game {

using namespace engine;

namespace {
constexpr float MineFallSeconds = 1;
constexpr float WallFallSeconds = 0.5f;
constexpr float BuffEffectScale = 2;
}  // namespace

void DriveCar(const CarRun& run) {
    const auto car = ObjectPoolManager::Spawn(run.car, run.start);
    if (!car) return;
    if (const auto hitbox = car->Get<PipeCarAbility>()) hitbox->Setup(run.damage);
    // The target shares the start's x and y, so the car faces straight along z.
    car->LookAt({run.start.x, run.start.y, run.endZ});
    TweenMoveZ(*car, run.endZ, run.seconds).Eased(Ease::InOutCubic).OnComplete([car] {
        ObjectPoolManager::Unspawn(car);
    });
}

// The mine is armed before it falls, not when it lands. Without a copy, or without the component
// on it, the result is empty; in the second case the mine still falls.
Ref<PipeMineAbility> DropMine(Template mine, Vec3 from, int damage, float radius) {
    const auto copy = ObjectPoolManager::Spawn(mine, from);
    if (!copy) return {};
    const auto fuse = copy->Get<PipeMineAbility>();
    if (fuse) fuse->Setup(damage, radius);
    TweenMoveY(*copy, 0, MineFallSeconds).Eased(Ease::InCubic).OnComplete([] {
        PlaySfx(GameSFX::MINE_SETUP);
    });
    return fuse;
}

Ref<SceneObject> DropWall(Template wall, Vec3 from, int hitPoints) {
    const auto copy = ObjectPoolManager::Spawn(wall, from);
    if (!copy) return {};
    const auto unit = copy->Get<UnitWall>();
    if (unit) unit->InitStats(hitPoints);
    // A wall from the pool may still have tweens from its last use, which would fight with the
    // fall.
    KillTweensOf(*copy);
    // The fall ends at local y 0, so the height of a parent would count.
    TweenLocalMoveY(*copy, 0, WallFallSeconds).OnComplete([unit] {
        PlaySfx(GameSFX::WALL_LAND);
        if (unit) ShowExplosion(unit->FxSpawn, unit->Position());
    });
    return copy;
}

void FreezeAllCreeps(int damage, float duration) {
    PlaySfx(GameSFX::FREEZE);
    for (const Ref<Unit>& creep : LiveCreeps()) {
        // The freeze goes first, while the creep is still known to be live; the damage after it
        // may kill.
        EffectApplier::ApplyFreeze(creep, duration);
        DamageDealer::ApplyDamage({}, creep, static_cast<float>(damage));
    }
}

void BuffTurrets(const UnitList& turrets, const SpeedBuff& buff) {
    // Only the effect depends on the first turret. If that reference is empty, the sound and the
    // buffs still follow.
    if (!turrets.empty() && turrets.front()) {
        ShowExplosion(buff.effect, turrets.front()->Position(), BuffEffectScale);
    }
    PlaySfx(GameSFX::SPEED_BUFF_HIT);
    for (const Ref<Unit>& turret : turrets) {
        EffectApplier::ApplyATKSpeed(turret, static_cast<float>(buff.percent), buff.duration);
    }
}

}  // namespace game
