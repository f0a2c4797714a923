/*
 * Stages a battle for the camera: it spawns short effects and screen overlays, deals scripted
 * hits, and moves, scales or recolours turrets and zombies. Every object built or copied here goes
 * through Keep, which records it in tempSpawnedObjects. Staged changes that take time run in
 * tweens and routines, so targets are held as Ref and tested again once the wait is over. The boss
 * methods start from FindBoss and do nothing without a boss. Selecting a turret also sets
 * cameraFocusTarget, which later decides where effects without a position appear.
 */
#include <array>

#include "battle/flow/spawn_manager.h"
#include "battle/turrets/unit_turret.h"
#include "battle/units/unit_creep.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "foundation/sound/audio_manager.h"
#include "pipe_board/specials/enemy_contact.h"
#include "screens/battle/ui_battle.h"
#include "showcase/cpi_script.h"
#include "showcase/showcase_overlays.h"

// The director's effects and overlays, and its staging commands on turrets and zombies.
namespace game {

using namespace engine;

namespace {

// The index is the sound id that PlaySound takes, so the order matters: ShowBossTakeDamage passes
// 2 for "zombie_broke".
constexpr std::array<std::string_view, 3> SoundsById = {"sfx_collect_coin_2", "gun_single",
                                                        "zombie_broke"};
constexpr std::int64_t DeadlyHit = 100000;
constexpr std::int64_t BossDeathHit = 1000000;
constexpr std::int64_t ExplosionHit = 100;
constexpr float EffectLife = 5;
constexpr float AheadOfCamera = 5;
constexpr float HighlightSeconds = 2;
constexpr float RelocateReach = 3;
constexpr float WaypointReach = 10;
constexpr float WaypointStepSeconds = 2;
constexpr int WaypointCount = 3;

/// The zombies present, in spawn order.
std::vector<Ref<Unit>> Creeps() {
    std::vector<Ref<Unit>> creeps;
    for (const Ref<Unit>& creep : SpawnManager::GetActiveCreepList()) {
        // Empty handles are dropped, so a list that is not empty holds at least one zombie to act
        // on. Callers that wait before using an entry must test it again.
        if (creep) creeps.push_back(creep);
    }
    return creeps;
}

std::vector<Ref<Renderer>> RenderersOf(const SceneObject& object) {
    return object.GetAllInChildren<Renderer>(Search::All);
}

/// Swells to `peak` and settles back to its own size.
void Pulse(SceneObject& object, float peak) {
    Sequence(object).Append(TweenScale(object, peak, 0.3f)).Append(TweenScale(object, 1, 0.2f));
}

}  // namespace

// Hands back the same object, so a call can wrap a builder and still go on with the result, as
// SpawnParticleEffect does to set its lifetime.
SceneObject& CPIScript::Keep(SceneObject& object) {
    tempSpawnedObjects.push_back(object);
    return object;
}

Ref<Unit> CPIScript::FindBoss() const {
    for (const Ref<UnitCreep>& creep : FindAll<UnitCreep>()) {
        // A boss is known by its object's name alone, and the match is case-sensitive:
        // "zombie_boss_2" counts, "Boss" does not. The first match wins.
        if (creep->Object().name.find("boss") != std::string::npos) return creep;
    }
    return {};
}

// Treats a position at the origin as "none given" and picks one instead: the focused object first,
// then a point 5 units ahead of the camera, and the origin itself only when neither exists. The
// test is on squared length, so 1e-10 means a distance of 0.00001; {0.1, 0, 0} gives 0.01 and is
// used as it stands.
Vec3 CPIScript::EffectPosition(Vec3 position) const {
    if (glm::dot(position, position) >= 1e-10f) return position;
    if (cameraFocusTarget) return cameraFocusTarget->Position();
    if (mainCamera) {
        const SceneObject& camera = mainCamera->Object();
        return camera.Position() + AheadOfCamera * camera.Forward();
    }
    return position;
}

// Texts and sounds

void CPIScript::ShowFloatingText(std::string text, Vec3 position, int size, float duration) {
    Keep(BuildFloatingText(std::move(text), position, size, duration));
}

void CPIScript::PlaySound(std::string_view /*soundName*/, int soundId, float /*volume*/) {
    // The id alone chooses the sound. An id outside the table is logged and plays nothing.
    if (soundId < 0 || soundId >= static_cast<int>(SoundsById.size())) {
        LogWarning("Sound ID {0} not implemented!", soundId);
        return;
    }
    PlaySfx(SoundsById[static_cast<std::size_t>(soundId)]);
}

void CPIScript::ShowMuzzleFlash(Vec3 position) {
    Keep(BuildMuzzleFlash(position));
}

// Staged hits

void CPIScript::KillRandomEnemy() {
    const std::vector<Ref<Unit>> creeps = Creeps();
    if (creeps.empty()) return;
    const Ref<Unit> creep = Random().Pick(creeps);
    // The zombie swells for 0.2 s and is hit only when that tween completes. It may have died of
    // something else by then, so the callback holds a Ref and tests it first.
    TweenScale(creep->Object(), 1.2f, 0.2f).OnComplete([creep] {
        if (!creep) return;
        creep->OnTakeDamage({}, DeadlyHit, false);
        // Tested again because the hit itself may have removed the zombie. Setting the health to 0
        // covers one that still has some left.
        if (creep) creep->SetHP(0);
    });
}

void CPIScript::UpgradeTurret(int turretIndex, int newLevel) {
    if (listTurrets.empty()) return;
    // An index out of range falls back to the first turret: with three turrets, both -1 and 7
    // upgrade number 0. Only an empty list or an empty entry makes the call do nothing.
    const bool listed = turretIndex >= 0 && turretIndex < static_cast<int>(listTurrets.size());
    const Ref<UnitTurret> turret = listTurrets[listed ? static_cast<std::size_t>(turretIndex) : 0];
    if (!turret) return;
    SceneObject& object = turret->Object();
    Keep(BuildEmitter("UpgradeEffect", object.Position(),
                      {.rate = 50,
                       .shape = EmitterShape::Sphere,
                       .radius = 1,
                       .worldSpace = true,
                       .lifetime = 1,
                       .size = 0.5f,
                       .color = ShowcaseYellow},
                      2));
    turret->Level = newLevel;
    Sequence(object).Append(TweenScale(object, 1.5f, 0.3f)).Append(TweenScale(object, 1, 0.2f));
}

// Purely a show: each listed turret gets three seconds of blue particles and a pulse, and no
// turret value other than its scale is touched.
void CPIScript::ActivatePowerUp(std::string_view /*powerUpType*/, int /*powerUpId*/) {
    for (const Ref<UnitTurret>& turret : listTurrets) {
        if (!turret) continue;
        SceneObject& object = turret->Object();
        Keep(BuildEmitter("PowerUpEffect", object.Position(),
                          {.rate = 30, .lifetime = 2, .size = 0.3f, .color = colors::Blue}, 3));
        Pulse(object, 1.2f);
    }
}

// The boss

void CPIScript::ShowBossHealthBar(bool /*show*/) {
    const Ref<Unit> boss = FindBoss();
    if (!boss) return;
    // The battle screen's own boss display is preferred. The built bar stands in for it only when
    // that screen has no instance.
    if (UIBattle::IsInstanceValid()) {
        UIBattle::Instance()->ShowBossHP(*boss);
        return;
    }
    Keep(BuildBossHealthBar());
}

void CPIScript::ShowBossTakeDamage(Vec3 position) {
    const Ref<Unit> boss = FindBoss();
    if (!boss) return;
    // Each renderer's whole material is stored before it is reddened, because the parts of a boss
    // may look different and each must get its own back.
    std::vector<std::pair<Ref<Renderer>, Material>> looks;
    for (const Ref<Renderer>& renderer : RenderersOf(boss->Object())) {
        looks.emplace_back(renderer, renderer->material);
        renderer->material.color = colors::Red;
    }
    // The tween changes nothing and serves as a 0.2 s timer. It runs in real time, so slow motion
    // does not stretch the red flash.
    TweenValue(*this, 0.0f, 1.0f, 0.2f, [](float) {})
        .InRealTime()
        .OnComplete([looks = std::move(looks)] {
            for (const auto& [renderer, look] : looks) {
                if (renderer) renderer->material = look;
            }
        });
    // The number is only displayed; this method takes no health from the boss. Size code 3 makes
    // it bold at 18 points, which is 1.8 world units.
    ShowFloatingText("-50000", position, 3, 1);
    TweenShakePosition(boss->Object(), Vec3{0.3f}, 0.3f, 10, 90);
    PlaySound({}, 2, 1);
}

void CPIScript::TriggerBossDeath() {
    const Ref<Unit> boss = FindBoss();
    if (!boss) return;
    SceneObject& object = boss->Object();
    // Read before the animation starts, because the explosion is built after the killing hit, when
    // the boss may no longer be there to ask.
    const Vec3 position = object.Position();
    Sequence(object)
        .Append(TweenScale(object, 1.5f, 0.5f))
        .Join(TweenShakeRotation(object, Vec3{30}, 0.5f, 10, 90))
        .OnComplete([this, boss, position] {
            if (boss) boss->OnTakeDamage({}, BossDeathHit, false);
            if (boss) boss->SetHP(0);
            Keep(BuildBossExplosion(position));
            ShakeCamera(0.7f, 0.5f);
            ApplyScreenFlash();
        });
}

// Over the screen

void CPIScript::ApplyScreenFlash() {
    Keep(BuildScreenFlash());
}

void CPIScript::ApplyScreenFade(float duration, bool fadeIn) {
    // The fade is attached to the camera's object when there is a camera; otherwise an empty Ref
    // leaves it a root object.
    Keep(BuildScreenFade(duration, fadeIn,
                         mainCamera ? Ref<SceneObject>(mainCamera->Object()) : Ref<SceneObject>()));
}

void CPIScript::ShowRewards() {
    Keep(BuildRewardsPanel());
}

void CPIScript::ShowInstallButton() {
    Keep(BuildInstallButton());
}

// Effects from the scene's templates

void CPIScript::SpawnParticleEffect(int effectIndex, Vec3 position) {
    // An index out of range or an empty template is ignored without a log entry.
    if (effectIndex < 0 || effectIndex >= static_cast<int>(particleEffects.size())) return;
    const Template& effect = particleEffects[static_cast<std::size_t>(effectIndex)];
    if (!effect) return;
    SceneObject& copy = Keep(Instantiate(*effect, EffectPosition(position), NoRotation));
    engine::Destroy(copy, EffectLife);
}

void CPIScript::CreateExplosionEffect(Vec3 position, float force, float radius) {
    // Resolved once, so that the visible effect, the push and the damage share one centre.
    position = EffectPosition(position);
    // The first template serves as the explosion. Without it the push, the damage and the camera
    // shake still take place.
    if (!particleEffects.empty() && particleEffects.front()) {
        SceneObject& copy = Keep(Instantiate(*particleEffects.front(), position, NoRotation));
        engine::Destroy(copy, EffectLife);
    }
    for (const Ref<Collider>& collider : OverlapSphere(position, radius)) {
        if (!collider) continue;
        // The collider may sit on a child object, so the body is looked for up through its
        // parents. Scenery without a body is not pushed.
        if (const Ref<Body> body = collider->Object().GetInParents<Body>()) {
            // Multiplying by the physics step turns a force into the impulse it gives in one step:
            // with a step of 0.02 s, a force of 500 becomes an impulse of 10.
            body->AddExplosionImpulse(force * Time::FixedDelta, position, radius);
        }
        if (const Ref<Unit> creep = LiveEnemyOn(*collider)) {
            creep->OnTakeDamage({}, ExplosionHit, false);
        }
    }
    ShakeCamera(0.5f, 0.2f);
}

// Staging the turrets

Ref<UnitTurret> CPIScript::SelectRandomTurret() {
    if (listTurrets.empty()) return {};
    const Ref<UnitTurret> turret = Random().Pick(listTurrets);
    if (!turret) return {};
    cameraFocusTarget = turret->Object();
    StartRoutine(HighlightTurret(turret));
    return turret;
}

// Takes the turret by value, because the routine goes on after the call that started it has
// returned.
Routine CPIScript::HighlightTurret(Ref<UnitTurret> turret) {
    std::vector<std::pair<Ref<Renderer>, Color>> lit;
    for (const Ref<Renderer>& renderer : RenderersOf(turret->Object())) {
        // Renderers may glow differently, so each one's emission is stored and later given back to
        // that same renderer, if it still exists.
        lit.emplace_back(renderer, renderer->material.emission);
        renderer->material.emission = colors::Yellow;
    }
    co_await Seconds(HighlightSeconds);
    if (!turret) co_return;
    for (const auto& [renderer, own] : lit) {
        if (renderer) renderer->material.emission = own;
    }
}

void CPIScript::RelocateSelectedTurret() {
    const Ref<UnitTurret> turret = SelectRandomTurret();
    if (!turret) return;
    SceneObject& object = turret->Object();
    // The offset is drawn from a square reaching 3 units each way, with no change in height: a
    // turret at {1, 0, 2} with offset {-3, 0, 3} ends at {-2, 0, 5}. OutBack carries it a little
    // past that point before it settles.
    const Vec3 offset{Random().Range(-RelocateReach, RelocateReach), 0,
                      Random().Range(-RelocateReach, RelocateReach)};
    TweenMove(object, object.Position() + offset, 1).Eased(Ease::OutBack);
}

void CPIScript::ScaleSelectedTurret(float scale) {
    const Ref<UnitTurret> turret = SelectRandomTurret();
    if (!turret) return;
    SceneObject& object = turret->Object();
    TweenScale(object, scale, 1).Eased(Ease::OutElastic);
    const Ref<SceneObject> handle = object;
    // This timer starts together with the growth, so the turret stands at its new scale for about
    // two of the three seconds and then takes one more to return to 1. The callback goes through a
    // Ref because the turret may be gone by then.
    TweenValue(*this, 0.0f, 1.0f, 3, [](float) {}).InRealTime().OnComplete([handle] {
        if (handle) TweenScale(*handle, 1, 1);
    });
}

void CPIScript::ApplySpecialMaterialToTurrets(int materialIndex) {
    if (materialIndex < 0 || materialIndex >= static_cast<int>(specialMaterials.size())) return;
    const Material& material = specialMaterials[static_cast<std::size_t>(materialIndex)];
    for (const Ref<UnitTurret>& turret : listTurrets) {
        if (!turret) continue;
        for (const Ref<Renderer>& renderer : RenderersOf(turret->Object())) {
            // The whole material is replaced and the former one is not stored, so nothing here can
            // bring it back.
            renderer->material = material;
        }
    }
}

// Walking the zombies

void CPIScript::SetWaypointsForCreeps() {
    std::vector<Ref<Unit>> creeps = Creeps();
    if (creeps.empty()) return;
    std::vector<Vec3> waypoints;
    for (int i = 0; i < WaypointCount; ++i) {
        // Points lie on the ground plane within 10 units of the world's origin along each axis,
        // wherever the zombies stand.
        const Vec3 point{Random().Range(-WaypointReach, WaypointReach), 0,
                         Random().Range(-WaypointReach, WaypointReach)};
        waypoints.push_back(point);
        // Markers have no lifetime of their own, unlike the other world effects here; the record
        // made by Keep is what allows them to be removed.
        Keep(BuildMarker(point));
    }
    // Both lists are moved into the routine, which needs its own copies after this method has
    // returned.
    StartRoutine(MoveCreepsAlongWaypoints(std::move(creeps), std::move(waypoints)));
}

// Walks the zombies one after another, not together. Each takes 2 s per waypoint, so with three
// waypoints four zombies need 24 s.
Routine CPIScript::MoveCreepsAlongWaypoints(std::vector<Ref<Unit>> creeps,
                                            std::vector<Vec3> waypoints) {
    for (const Ref<Unit>& creep : creeps) {
        if (!creep) continue;
        // Set only for the zombie whose turn it is and cleared after its last waypoint, so those
        // still waiting keep their normal behaviour.
        creep->isStopped = true;
        for (const Vec3& waypoint : waypoints) {
            // The zombie can die during any wait. The routine then leaves its remaining waypoints
            // and goes on to the next zombie.
            if (!creep) break;
            TweenMove(creep->Object(), waypoint, WaypointStepSeconds);
            co_await Seconds(WaypointStepSeconds);
        }
        if (creep) creep->isStopped = false;
    }
}

}  // namespace game
