/*
 * Spawns the death effect when a unit is destroyed, then lets its model sink after a pause, and
 * puts the model back when the object is disabled.
 */
#include "battle/units/unit_corpse.h"

#include "battle/units/unit.h"
#include "engine/tween/tweens.h"
#include "foundation/pool/object_pool_manager.h"

namespace game {

using namespace engine;

namespace {
constexpr float FxSeconds = 1;
// Together a little shorter than the death sequence.
constexpr float LyingSeconds = 1.1f;
constexpr float SinkingSeconds = 0.8f;
}  // namespace

void UnitCorpse::OnCreate() {
    if (const Ref<Unit> unit = Get<Unit>()) unit->OnUnitDestroyed.Add(this, &UnitCorpse::Fall);
}

void UnitCorpse::OnDisable() {
    // Stopped before the reset, or a tween still running could pull the model down again.
    sinking.Kill();
    if (model) model->SetLocalPosition(Vec3{0});
}

void UnitCorpse::Fall() {
    // A repeated event during the fall neither restarts it nor spawns a second effect.
    if (!model || sinking.IsActive()) return;
    ObjectPoolManager::Spawn(deathFx, Position(), NoRotation, FxSeconds);
    sinking =
        TweenLocalMoveY(*model, -depth, SinkingSeconds).Delayed(LyingSeconds).Eased(Ease::InQuad);
}

}  // namespace game
