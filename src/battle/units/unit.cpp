/*
 * Carries a unit through its lives in the pool and gives access to its parts. Creation makes the
 * walker and the start subscribes the handlers; Reset then readies each life, and OnDisable closes
 * it by raising lifeNumber. Parts and overlay bars are fetched on first use and kept, and the
 * walking methods steer the agent.
 */
#include "battle/units/unit.h"

#include "battle/effects/effect_applier.h"
#include "battle/flow/spawn_manager.h"
#include "battle/overlays/unit_ammo_bar.h"
#include "battle/overlays/unit_hp_bar.h"
#include "battle/skills/unit_crowd.h"
#include "battle/units/highlight_effect.h"
#include "battle/units/unit_animation_controller.h"
#include "engine/core/time.h"
#include "engine/physics/agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "foundation/events/game_event_publisher.h"

namespace game {

using engine::Ref;
using engine::SceneObject;

namespace {

constexpr float AgentRadius = 0.5f;

// Looks the part up only while the cache is empty. A unit without that part therefore searches
// again on each call, and a part added later is still found.
template <class Part>
Ref<Part> Cached(Ref<Part>& cache, const Unit& unit) {
    if (!cache) cache = unit.Get<Part>();
    return cache;
}

Ref<UnitHPBar> BarOn(Ref<SceneObject> child) {
    return child ? child->Get<UnitHPBar>() : nullptr;
}

}  // namespace

Ref<Unit> UnitOn(const engine::Collider& collider) {
    return collider.Get<Unit>();
}

// Its lives

void Unit::OnCreate() {
    agent = Object().GetOrAdd<engine::Agent>();
    // Walker() dereferences this pointer without a test, so it has to be set here, before any step
    // runs.
    walker.at = agent.Get();
    agent->radius = AgentRadius;
}

void Unit::OnStart() {
    OnTakeDamage.Add(this, &Unit::OnUnitTakeDamage);
    OnReceiveHeal.Add(this, &Unit::OnUnitReceiveHeal);
    OnUnitDestroyed.Add(this, &Unit::OnUnitBeDestroyed);
    OnNormalAttackMissed.Add(this, &Unit::OnUnitNormalAttackMissed);
    GameEventPublisher::OnEndBattleE.Add(this, &Unit::OnEndBattle);
}

void Unit::OnFixedUpdate() {
    // The last step may overshoot, as from 0.01 to below zero, so readiness has to be tested with
    // > 0 as IsAttackCooldown does, not by equality.
    if (TimeCooldownAttack > 0) TimeCooldownAttack -= engine::Time::FixedDelta;
}

void Unit::OnDisable() {
    // Makes each Life taken of this unit so far read as empty, so that whoever aimed at it does
    // not go on aiming at its next life.
    ++lifeNumber;
}

void Unit::OnDestroy() {
    UnitCrowd::Forget(*this);
    tweenAtk.Kill();
    tweenDestroy.Kill();
    // The list is moved out first, so the loop walks a vector that nothing else can change
    // meanwhile.
    for (engine::Tween& tween : std::exchange(tweens, {})) tween.Kill();
    EffectApplier::effectsApplied.Erase(Id());
    // A hidden bar does not run, so it would never notice that its unit is gone.
    if (hpBar) engine::Destroy(hpBar->Object());
    if (ammoBar) engine::Destroy(ammoBar->Object());
}

void Unit::Reset() {
    unitTargeting = {};
    Revive();
    // The effects go before the stats are replaced, so whatever clearing them does to the old
    // numbers is overwritten. The bars come after both, to be reset against the fresh stats.
    EffectApplier::ClearUnitEffect(this);
    UnitStat() = Stats(this);
    ResetBars();
    if (const Ref<SceneObject> shadow = Shadow()) shadow->SetActive(true);
}

void Unit::Revive() {
    // A return to the pool still pending from the last death would otherwise take the unit away in
    // the middle of its new life.
    tweenDestroy.Kill();
    _isDestroyed = false;
    announcingDeath = false;
    SetSolid(true);
}

// Its parts

UnitProperties& Unit::FindProperties() const {
    properties = Object().GetOrAdd<UnitProperties>();
    return *properties;
}

Ref<UnitAnimationController> Unit::AnimController() const {
    return Cached(animController, *this);
}

Ref<HighlightEffect> Unit::HighlightEff() const {
    return Cached(highlightEff, *this);
}

Ref<engine::Body> Unit::Rigidbody() const {
    return Cached(rigidbody, *this);
}

Ref<engine::Collider> Unit::Collider() const {
    return Cached(collider, *this);
}

void Unit::SetSolid(bool solid) {
    // A unit that is not solid is kinematic, so forces do not move it, and its collider is off.
    // Either part may be missing.
    if (const auto body = Rigidbody()) body->isKinematic = !solid;
    if (const auto shape = Collider()) shape->SetEnabled(solid);
}

// Its bars

Ref<UnitHPBar> Unit::HpBar() {
    // Without a spawn manager the reference stays empty, and a later call tries again.
    if (!hpBar && SpawnManager::IsInstanceValid()) {
        hpBar = SpawnManager::Instance()->SpawnUnitHPBar(*this);
    }
    return hpBar;
}

Ref<UnitAmmoBar> Unit::AmmoBar() {
    if (!ammoBar && SpawnManager::IsInstanceValid()) {
        ammoBar = SpawnManager::Instance()->SpawnUnitAmmoBar(*this);
    }
    return ammoBar;
}

Ref<UnitHPBar> Unit::ManaBar() const {
    return BarOn(Object().Find("manaBar"));
}

Ref<UnitHPBar> Unit::ShieldBar() const {
    return BarOn(Object().Find("shieldBar"));
}

void Unit::ResetBars() {
    if (const auto bar = HpBar()) bar->ResetHP();
    if (const auto bar = AmmoBar()) bar->ResetAmmo();
    if (const auto bar = ShieldBar()) bar->ResetShield();
}

void Unit::HideBars() {
    // Reads the hpBar and ammoBar fields, not HpBar() and AmmoBar(), which would spawn missing
    // bars just to hide them.
    for (const Ref<UnitBar>& bar :
         std::initializer_list<Ref<UnitBar>>{hpBar, ammoBar, ManaBar(), ShieldBar()}) {
        if (bar) bar->Object().SetActive(false);
    }
}

// Walking

void Unit::WalkToTarget(engine::Vec3 position, Ref<SceneObject> defaultPos) {
    if (const auto animation = AnimController()) animation->PlayWalk();
    if (agent) agent->SetEnabled(true);
    engine::LogInfo("target pos: ({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
    HeadFor(position, defaultPos);
}

void Unit::RunToTarget(engine::Vec3 position, Ref<SceneObject> defaultPos) {
    if (const auto animation = AnimController()) animation->PlayRun();
    HeadFor(position, defaultPos);
}

void Unit::HeadFor(engine::Vec3 position, Ref<SceneObject> defaultPos) {
    // An empty defaultPos keeps the earlier ContentPosTarget instead of clearing it.
    if (defaultPos) ContentPosTarget = defaultPos;
    if (!agent) return;
    // The new destination is in place before Release, so the agent is not let go with the old one.
    agent->SetDestination(position);
    agent->Release();
}

void Unit::OnEndBattle(bool) {
    StopWalking();
}

void Unit::StopWalking() {
    if (agent && agent->IsRunning()) agent->Stop();
}

}  // namespace game
