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
    if (tutorial && tutorial->IsTutBattle) CountBulletThrough = BulletRequired / 2;
}

void PipeEnd_Rocket::ActionShootRocket() {
    const UnitList creeps = LiveCreeps();
    if (creeps.empty() || !rocket) return;
    FireRocket({rocket, FlightLayer(), rocket->Position(), rocket->LocalRotation(), AimSeconds},
               MostCrowdedCell(creeps, radius), {explosion, Damage, radius});
}

}  // namespace game
