/*
 * Strikes the first target at once, then hops between creeps on a timer while a second routine
 * counts down to the object's destruction. Each strike is recorded in chainedEnemies, which the
 * search for the next target reads to pass over units already hit. Bolts are separate objects with
 * a shorter life of their own, reshaped each frame by a routine for as long as both ends exist.
 */
#include "battle/projectiles/projectile_tesla.h"

#include <algorithm>

#include "battle/flow/spawn_manager.h"
#include "battle/units/unit_hit.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"
#include "foundation/helpers/class_extensions.h"

namespace game {

using namespace engine;
using ClassExtensions::GetCenterHeightPosition;

namespace {

constexpr float ShotSeconds = 0.5f;
constexpr float LeapSeconds = 0.1f;
constexpr float LineSeconds = 0.35f;

// The sine lifts the middle by up to 1.5 and leaves the ends alone, while the jitter moves each
// point by up to 0.3. The jitter is drawn anew at each call, so a bolt reshaped every frame
// flickers.
void ShapeBolt(LineRenderer& line, Vec3 from, Vec3 to) {
    constexpr int points = 20;
    constexpr float arch = 1.5f;
    constexpr float jitter = 0.3f;
    line.points.resize(points);
    for (int i = 0; i < points; ++i) {
        // Dividing by 19 and not 20 puts point 0 at 0 and point 19 at 1, so the bolt spans the
        // whole gap.
        const float along = static_cast<float>(i) / (points - 1);
        line.points[i] = Lerp(from, to, along) + Up * std::sin(along * Pi) * arch +
                         CosmeticRandom().InsideUnitSphere() * jitter;
    }
}

}  // namespace

void ProjectileTesla::StartMove() {
    Object().SetActive(true);
    Initialize(Target, SrcUnit ? SrcUnit->AttackPoint() : ObjectRef{});
    if (SrcUnit) SrcUnit->PlayTeslaSFX();
}

void ProjectileTesla::Initialize(ObjectRef firstTarget, ObjectRef source) {
    const Ref<Unit> first = firstTarget ? firstTarget->Get<Unit>() : Ref<Unit>{};
    if (!first) {
        LogWarning("First target GameObject has no associated Unit.");
        Destroy(Object());
        return;
    }
    Object().SetPosition(first->Position());
    // Without a source this draws nothing, yet the strike and the chain go on.
    CreateLightningEffectDynamic(source, firstTarget);
    StartRoutine(Chain(first));
    StartRoutine(DestroyWhenSpent());
}

Routine ProjectileTesla::Chain(Ref<Unit> current) {
    DealDamage(*current);
    for (int count = 1; count < maxChains; ++count) {
        co_await Seconds(LeapSeconds);
        // The unit may have gone during the wait, and without its position there is nothing to
        // leap from.
        if (!current) break;
        const Ref<Unit> next = FindNearestEnemy(current->Position());
        if (!next) break;
        DealDamage(*next);
        CreateLightningEffectDynamic(current->Object(), next->Object());
        current = next;
    }
}

Routine ProjectileTesla::DestroyWhenSpent() {
    co_await Seconds(ShotSeconds);
    Destroy(Object());
}

Ref<Unit> ProjectileTesla::FindNearestEnemy(Vec3 point) const {
    Ref<Unit> nearest;
    float least = chainRange;
    for (const Ref<Unit>& unit : SpawnManager::GetActiveCreepList()) {
        if (!unit || !unit->Object().IsActive()) continue;
        const float distance = Distance(unit->Position(), point);
        // A first candidate may stand at exactly chainRange; later ones must be strictly nearer,
        // so of two at the same distance the earlier in the list wins.
        const bool nearer = nearest ? distance < least : distance <= least;
        if (!nearer || std::ranges::count(chainedEnemies, unit) > 0) continue;
        nearest = unit;
        least = distance;
    }
    return nearest;
}

void ProjectileTesla::DealDamage(Unit& unit) {
    // Recorded before the next search, where the unit could otherwise be its own nearest, at
    // distance 0.
    chainedEnemies.push_back(unit);
    LogInfo("Hit {}", unit.Object().name);
    OnHitTarget(unit);
    if (const ObjectRef mark = SpawnHitVFX(GetCenterHeightPosition(unit.Object()))) {
        mark->GetOrAdd<UnitHit>().Init(unit.Object(), 1);
    }
}

void ProjectileTesla::CreateLightningEffectDynamic(ObjectRef start, ObjectRef end) {
    if (!lightningEffectPrefab || !start) return;
    SceneObject& bolt = Instantiate(*lightningEffectPrefab, start->Position(), NoRotation);
    if (const Ref<LineRenderer> line = bolt.Get<LineRenderer>()) {
        line->SetEnabled(true);
        StartRoutine(UpdateLightningLine(line, start, end));
    }
    Destroy(bolt, LineSeconds);
}

Routine ProjectileTesla::UpdateLightningLine(Ref<LineRenderer> line, ObjectRef start,
                                             ObjectRef end) {
    // The bolt is destroyed after 0.35 seconds, so the test of `line` normally ends this before
    // the 0.5 second limit. Either end can go as well, hence the tests on each frame.
    for (float time = 0; time < ShotSeconds && line && start && end; time += Time::Delta()) {
        ShapeBolt(*line, GetCenterHeightPosition(*start), GetCenterHeightPosition(*end));
        co_await NextFrame();
    }
}

}  // namespace game
