#include "showcase/unit_creep_cpi.h"

#include "battle/units/unit_animation_controller.h"
#include "battle/units/unit_creep.h"
#include "engine/physics/body.h"

namespace game {

void UnitCreep_CPI::OnCreate() {
    body = Get<engine::Body>();
    unit = Get<UnitCreep>();
    if (!unit) return;
    unit->OnUnitDestroyed.Add(this, [this] { Stop(); });
    // No unit raises OnStartAttack yet; a staged zombie is ready to stop when one does. Its damage
    // handler is kept empty on purpose: a staged zombie walks on when it is hurt.
    unit->OnStartAttack.Add(this, [this] { Stop(); });
    unit->OnTakeDamage.Add(this, [] {});
}

void UnitCreep_CPI::SetWalk() {
    if (unit && unit->AnimController()) unit->AnimController()->PlayWalk();
    speed = speedWalk;
    MoveForward();
}

void UnitCreep_CPI::SetRun() {
    if (unit && unit->AnimController()) unit->AnimController()->PlayRun();
    speed = speedRun;
    MoveForward();
}

void UnitCreep_CPI::MoveForward() {
    if (body) body->SetVelocity(Object().Forward() * speed);
}

void UnitCreep_CPI::Stop() {
    if (body) body->SetVelocity(engine::Vec3{0});
    speed = 0;
}

}  // namespace game
