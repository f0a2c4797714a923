/*
 * Copies the target's centre position to the mark each frame while it adds up the frame times.
 * `Init` sets the target and the limit but does not restart the elapsed time, and a mark whose
 * target has gone stays put until the limit.
 */
#include "battle/units/unit_hit.h"

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "foundation/helpers/class_extensions.h"

namespace game {

void UnitHit::Init(engine::Ref<engine::SceneObject> newTarget, float seconds) {
    target = newTarget;
    deathtimer = seconds;
}

void UnitHit::OnUpdate() {
    if (target) Object().SetPosition(ClassExtensions::GetCenterHeightPosition(*target));
    timer += engine::Time::Delta();
    if (timer >= deathtimer) engine::Destroy(Object());
}

}  // namespace game
