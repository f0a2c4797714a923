/*
 * Starts, refreshes and removes the status effects of units. An application first looks in the
 * registry for a running effect of its kind and refreshes that; otherwise it makes a new one,
 * hands it to the unit and registers it. On completion the effect drops its handlers and leaves
 * both the unit and the registry. These two hold the same shared effect, so attaching and removing
 * have to deal with both.
 */
#include "battle/effects/effect_applier.h"

#include <algorithm>

#include "battle/effects/damage_dealer.h"
#include "battle/flow/game_prefab_utils.h"
#include "battle/overlays/self_destroy.h"
#include "battle/units/unit.h"
#include "engine/physics/agent.h"
#include "foundation/pool/object_pool_manager.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Template;
using Target = EffectApplier::Target;
using Visual = Template GamePrefabUtils::*;
using Tick = void (*)(Unit&, Effect&);

constexpr engine::Vec3 Chest{0, 1, 0};
constexpr engine::Vec3 AboveGround{0, 0.2f, 0};
constexpr float AtkSpeedVisualScale = 2;

bool Accepts(Target target) {
    return target && !target->IsDestroyed();
}

// Uses `Find` and not `Enter`, so that asking about a unit without effects leaves no empty entry
// behind.
SharedEffect Running(Target target, EffectType type) {
    const EffectRegistry::Entry* entry = EffectApplier::effectsApplied.Find(target.Id());
    return entry ? entry->First(type) : nullptr;
}

// Visuals, which a scene without the templates goes without

Template TemplateOf(Visual visual) {
    // The member pointer lets a caller name a template before it is known whether the instance
    // that holds it exists.
    return GamePrefabUtils::IsInstanceValid() ? *GamePrefabUtils::Instance().*visual : nullptr;
}

// The copy hangs under the target and follows it. The caller stores it in `ObjFx`, through which
// `Complete` gives it back to the pool.
Ref<SceneObject> Wear(Unit& target, Visual visual, engine::Vec3 offset) {
    const Template original = TemplateOf(visual);
    if (!original) return {};
    const Ref<SceneObject> copy = ObjectPoolManager::Spawn(original, target.Object());
    copy->SetLocalPosition(offset);
    // A masked zombie's cloud shares the poison's pool, and leaves its timer on the copy.
    if (const auto timer = copy->Get<SelfDestroy>()) timer->SetEnabled(false);
    return copy;
}

Ref<SceneObject> ShowDuring(Effect& effect, Unit& target, Template original) {
    if (!original || !GamePrefabUtils::IsInstanceValid()) return {};
    const Ref<SceneObject> shown =
        GamePrefabUtils::Instance()->SpawnFXAutoDestroy(original, effect.duration, target.Object());
    // Its own timer would keep the visual on a corpse, and into the unit's next life.
    effect.OnComplete.Add(nullptr, [shown](Unit& unit, Effect&) {
        // The visual may have ended by its own timer and been handed out again by the pool. It is
        // taken back only while it still hangs under this unit.
        if (shown && shown->IsUnder(unit.Object())) ObjectPoolManager::Unspawn(shown);
    });
    return shown;
}

// New effects

void Attach(Unit& target, const SharedEffect& effect) {
    effect->UnitApplied = target;
    target.ApplyEffect(effect);
    effect->OnComplete.Add(nullptr, &EffectApplier::OnCompleteEff);
    EffectApplier::effectsApplied.Enter(target.Id()).Add(effect);
}

// The kind must be set before `Attach`, because registration copies it into the entry. The deltas
// come later, through `ChangeDeltas`, which can reach the unit since the effect is attached by
// then.
SharedEffect Begin(Unit& target, EffectType type, float duration) {
    const auto effect = std::make_shared<Effect>(target);
    effect->EffectType = type;
    effect->duration = duration;
    Attach(target, effect);
    return effect;
}

SharedEffect BeginOverTime(Unit& target, EffectType type, float value, float duration, Tick tick,
                           Visual visual) {
    const SharedEffect effect = Begin(target, type, duration);
    effect->turnDuration = duration;
    effect->value = value;
    // The tick runs on the whole-second event, so `value` is the amount for one tick and not the
    // total over the duration.
    effect->OnActiveInterval.Add(nullptr, tick);
    effect->ObjFx = Wear(target, visual, Chest);
    return effect;
}

// Each of these two refreshes the running effect of that kind and gives it; null without one.

SharedEffect Prolong(Target target, EffectType type, float duration) {
    const SharedEffect effect = Running(target, type);
    // Compares full lengths, not the time left. With a 5-second effect that has 1 second to go, a
    // new 4 changes nothing, while a 6 sets both the length and the time left to 6.
    if (effect && duration > effect->duration) effect->SetRemaining(effect->duration = duration);
    return effect;
}

SharedEffect RenewSpeed(Target target, EffectType type, float Stats::*field, float delta,
                        float duration) {
    const SharedEffect effect = Running(target, type);
    if (!effect) return nullptr;
    const float held = effect->Deltas().*field;
    // The weaker claim still gets the running effect back, not null, or the caller would start a
    // second one of the same kind.
    if (delta > held) return effect;
    // A lower delta brings its own length, and an equal one keeps the longer of the two; the time
    // left becomes the new duration in both cases. Over a held -1 for 5 seconds, -2 for 3 gives
    // length 3, and -1 for 3 keeps length 5, each with 3 seconds left.
    effect->duration = delta < held ? duration : std::max(effect->duration, duration);
    effect->SetRemaining(duration);
    effect->ChangeDeltas([&](Stats& deltas) { deltas.*field = delta; });
    return effect;
}

SharedEffect ChangeMoveSpeed(Target target, EffectType type, float percent, float duration,
                             Template visual) {
    if (!Accepts(target)) return nullptr;
    // The percentage is taken of the speed without modifiers, so that running effects do not
    // compound. At a speed of 4, 50 percent gives a delta of 2 and -25 percent gives -1.
    const float delta = target->GetMoveSpeed(/*noModify=*/true) * percent / 100;
    if (auto running = RenewSpeed(target, type, &Stats::moveSpeed, delta, duration)) return running;
    const SharedEffect effect = Begin(*target, type, duration);
    // The unit already carries the effect here, so a delta written without `ChangeDeltas` would
    // not reach its sums.
    effect->ChangeDeltas([&](Stats& deltas) { deltas.moveSpeed = delta; });
    ShowDuring(*effect, *target, visual);
    return effect;
}

}  // namespace

SharedEffect EffectApplier::ApplyFreeze(Target target, float duration) {
    if (!Accepts(target)) return nullptr;
    // Shares the kind `Stun` with `ApplyStun`: either one prolongs the other's running effect,
    // which keeps the visual it began with.
    if (auto running = Prolong(target, EffectType::Stun, duration)) return running;
    const SharedEffect effect = Begin(*target, EffectType::Stun, duration);
    if (const auto agent = target->Agent()) agent->Stop();
    effect->ObjFx = Wear(*target, &GamePrefabUtils::freezeFx, {});
    return effect;
}

SharedEffect EffectApplier::ApplyBurn(Target target, float value, float turnDuration) {
    if (!Accepts(target)) return nullptr;
    if (auto running = Prolong(target, EffectType::Burn, turnDuration)) return running;
    const SharedEffect effect =
        BeginOverTime(*target, EffectType::Burn, value, turnDuration,
                      &EffectApplier::ApplyDamageEffect, &GamePrefabUtils::burnFx);
    // Told only when a burn begins, as a refresh has returned above.
    target->OnTakeBurn();
    return effect;
}

SharedEffect EffectApplier::ApplyPoison(Target target, float value, float turnDuration) {
    if (!Accepts(target)) return nullptr;
    // Poison and burn are separate kinds, so a unit can carry both at once, each with its own
    // length and tick.
    if (auto running = Prolong(target, EffectType::Poison, turnDuration)) return running;
    const SharedEffect effect =
        BeginOverTime(*target, EffectType::Poison, value, turnDuration,
                      &EffectApplier::ApplyDamageEffect, &GamePrefabUtils::poisonFx);
    target->OnTakePoison();
    return effect;
}

SharedEffect EffectApplier::ApplyHealth(Target target, float value, float turnDuration) {
    if (!Accepts(target)) return nullptr;
    if (auto running = Prolong(target, EffectType::Health, turnDuration)) return running;
    return BeginOverTime(*target, EffectType::Health, value, turnDuration,
                         &EffectApplier::ApplyHealthEffect, &GamePrefabUtils::healthFx);
}

SharedEffect EffectApplier::ApplySpeed(Target target, float value, float duration,
                                       Template customVFX) {
    // The caller's visual takes the place of the usual one. Either appears only with a new effect,
    // since a renewal returns before `ShowDuring`.
    return ChangeMoveSpeed(target, EffectType::Speed, value, duration,
                           customVFX ? customVFX : TemplateOf(&GamePrefabUtils::speedBoostFx));
}

SharedEffect EffectApplier::ApplyATKSpeed(Target target, float value, float duration) {
    if (!Accepts(target)) return nullptr;
    // A fraction of 1: 50 becomes 0.5, and a negative value counts as 0.
    const float bonus = std::max(value / 100, 0.0f);
    // The effect's own delta stays 0, so no further boost replaces a running one.
    if (auto running =
            RenewSpeed(target, EffectType::AtkSpeed, &Stats::attackSpeed, bonus, duration)) {
        return running;
    }
    const SharedEffect effect = Begin(*target, EffectType::AtkSpeed, duration);
    // The bonus sits on the unit and not in the effect's deltas, so taking the deltas off does not
    // undo it. That is why a completion handler is added to reset it.
    target->UnitStat().BonusSpeedEffect = bonus;
    effect->OnComplete.Add(nullptr,
                           [](Unit& unit, Effect&) { unit.UnitStat().BonusSpeedEffect = 0; });
    const auto glow = ShowDuring(*effect, *target, TemplateOf(&GamePrefabUtils::atkSpeedBoostFx));
    if (glow) glow->SetLocalScale(AtkSpeedVisualScale);
    return effect;
}

std::vector<SharedEffect> EffectApplier::GetEffectAppliedOnTarget(Target target,
                                                                  EffectType effType) {
    const EffectRegistry::Entry* entry = effectsApplied.Find(target.Id());
    if (!entry) return {};
    // A copy of the list, which also shares ownership, so a caller can remove effects from the
    // unit while it holds the result.
    std::vector<SharedEffect> found = entry->effects;
    std::erase_if(found, [&](const SharedEffect& effect) { return effect->EffectType != effType; });
    return found;
}

void EffectApplier::OnCompleteEff(Unit& unit, Effect& eff) {
    // An effect object can be attached again through `ApplyModifyStats`. Handlers left over from
    // its earlier run would then fire a second time.
    eff.OnComplete.Clear();
    RemoveTargetEffect(unit, eff);
}

void EffectApplier::ApplyDamageEffect(Unit& unit, Effect& eff) {
    if (eff.value > 0) DamageDealer::ApplyDamage({}, unit, eff.value);
}

void EffectApplier::ApplyHealthEffect(Unit& unit, Effect& eff) {
    // The test matters because `DamageDealer::ApplyHealth` heals at least 1, so a value of 0 would
    // still heal.
    if (eff.value > 0) DamageDealer::ApplyHealth({}, unit, eff.value);
}

void EffectApplier::RemoveTargetEffect(Target tgt, const Effect& eff) {
    EffectRegistry::Entry* entry = effectsApplied.Find(tgt.Id());
    if (!entry) return;
    // For a dying or absent target the whole entry goes, not just this effect. Later calls for the
    // same unit then stop at the lookup above.
    if (!Accepts(tgt)) {
        effectsApplied.Erase(tgt.Id());
        return;
    }
    // Matched by address, so another effect with the same kind and numbers is not taken for it.
    const auto held = std::ranges::find(entry->effects, &eff, &SharedEffect::get);
    if (held == entry->effects.end()) return;
    // The unit lets go first, while the entry still owns the effect. The entry may be its last
    // owner, and `eff` could dangle after `Remove`.
    tgt->RemoveModifyStats(eff);
    entry->Remove(static_cast<std::size_t>(held - entry->effects.begin()));
}

void EffectApplier::ClearUnitEffect(Target target) {
    if (!target) return;
    // Must come before the erase: each completion goes through `RemoveTargetEffect`, which does
    // nothing for a unit that has no entry.
    target->CompleteEffects();
    effectsApplied.Erase(target.Id());
}

// Nothing calls the rest yet.

SharedEffect EffectApplier::ApplySlow(Target target, float value, float duration) {
    // The negated percentage makes the stronger slow the lower delta, so it wins: at a speed of 4,
    // a slow of 50 gives -2 and replaces a slow of 30 at -1.2.
    return ChangeMoveSpeed(target, EffectType::Slow, -value, duration, {});
}

SharedEffect EffectApplier::ApplyStun(Target target, int numTurnStun) {
    if (!target) return nullptr;
    // The number of turns is used directly as seconds.
    const auto duration = static_cast<float>(numTurnStun);
    if (auto running = Prolong(target, EffectType::Stun, duration)) return running;
    const SharedEffect effect = Begin(*target, EffectType::Stun, duration);
    if (const Template stars = TemplateOf(&GamePrefabUtils::stunFx)) {
        effect->ObjFx = ObjectPoolManager::Spawn(stars, target->Position() + AboveGround);
    }
    return effect;
}

SharedEffect EffectApplier::ApplyModifyStats(Target target, SharedEffect modifyStat) {
    if (!target || !modifyStat) return nullptr;
    // Looks for this very object, not just its kind, so several different modifiers can run on one
    // unit. Applying the same one again raises its time left to its full duration.
    if (std::ranges::count(GetEffectAppliedOnTarget(target, EffectType::ModifyStat), modifyStat)) {
        modifyStat->SetRemaining(std::max<double>(modifyStat->Remaining(), modifyStat->duration));
    } else {
        modifyStat->EffectType = EffectType::ModifyStat;
        // The caller's effect may already be registered under another kind, and entries keep their
        // own copy of the kind. Its previous carrier must be notified before `Attach` overwrites
        // `UnitApplied`.
        effectsApplied.Rename(*modifyStat);
        if (Unit* carrier = modifyStat->UnitApplied.Get()) carrier->NoteEffectChange();
        Attach(*target, modifyStat);
    }
    return modifyStat;
}

void EffectApplier::RemoveModifyStats(Target target, const Stats& modifyStat) {
    if (!Accepts(target)) {
        effectsApplied.Erase(target.Id());
        return;
    }
    for (const SharedEffect& effect : GetEffectAppliedOnTarget(target, EffectType::ModifyStat)) {
        // Compares addresses: the caller must pass the reference that the effect's own `Deltas`
        // gives, as an equal copy removes nothing.
        if (&effect->Deltas() == &modifyStat) return RemoveTargetEffect(target, *effect);
    }
}

}  // namespace game
