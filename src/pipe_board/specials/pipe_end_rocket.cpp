/*
 * Picks the most crowded cell and launches from the place of the `rocket` object inside the piece.
 * The target is a point worked out at the moment of firing, so it does not follow creeps that walk
 * on during the aiming delay.
 */
#include "pipe_board/specials/pipe_end_rocket.h"

#include "battle/flow/tutorial_hooks.h"
#include "pipe_board/specials/air_strikes.h"
#include "pipe_board/specials/blast.h"
#include "pipe_board/specials/special_targets.h"

namespace game {

namespace {
constexpr float AimSeconds = 0.5f;
}  // namespace

void PipeEnd_Rocket::Init() {
    PipeEndSpecial::Init();
    const TutorialHooks* tutorial = TutorialHooks::Find();
    // Comes after the base `Init`, so that this value is the one that stays. It replaces the count
    // and does not add to it.
    if (tutorial && tutorial->IsTutBattle) CountBulletThrough = BulletRequired / 2;
}

void PipeEnd_Rocket::ActionShootRocket() {
    const UnitList creeps = LiveCreeps();
    // This also keeps an empty list away from `MostCrowdedCell`, which would answer with the
    // world's origin.
    if (creeps.empty() || !rocket) return;
    FireRocket({.projectile = rocket,
                .layer = FlightLayer(),
                .origin = rocket->Position(),
                .rotation = rocket->LocalRotation(),
                .aimFrom = Position(),
                .delay = AimSeconds},
               FindTargetShootRocket(creeps), {explosion, Damage, radius});
}

engine::Vec3 PipeEnd_Rocket::FindTargetShootRocket(const UnitList& creeps) const {
    return MostCrowdedCell(creeps, radius);
}

void PipeEnd_Rocket::ApplyDamageToCreep(engine::Vec3 point) const {
    DamageCreepsWithin(point, radius, Damage);
}

}  // namespace game
