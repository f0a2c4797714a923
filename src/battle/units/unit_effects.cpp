// A unit's status effects, and its stats with their deltas.

#include <algorithm>
#include <cmath>

#include "battle/units/hit_points.h"
#include "battle/units/unit.h"
#include "engine/core/time.h"
#include "engine/physics/agent.h"

namespace game {

namespace {
constexpr float MaxMoveSpeed = 999;
}

// Writes the countdowns held in `timers` back into their effects and unhooks them. It has to run
// before the list changes, because each hooked effect points at the slot of its old index.
void EffectList::Release() {
    for (std::size_t index = 0; index < Near; ++index) {
        // One bit per slot: with `bound` at 5, slots 0 and 2 are written back and slot 1 is passed
        // over.
        if ((bound >> index & 1) == 0) continue;
        Effect& effect = *effects[index];
        effect.remaining = timers[index];
        effect.timer.at = nullptr;
    }
    bound = 0;
}

// Moves the countdowns of the first `Near` effects into `timers`, so that `DoUpdateEffect` can
// count them down without touching the effects. It is the counterpart of `Release` and follows
// every change of the list.
void EffectList::Bind() {
    bound = 0;
    for (std::size_t index = 0; index < Near && index < effects.size(); ++index) {
        Effect& effect = *effects[index];
        // An effect whose countdown is already hooked elsewhere stays there. Its bit remains 0, so
        // `Release` will not unhook it from this list.
        if (effect.timer) continue;
        timers[index] = effect.remaining;
        effect.timer.at = &timers[index];
        bound = static_cast<std::uint8_t>(bound | 1u << index);
    }
    NoteKinds();
}

// Slots past the end of the list keep stale kinds; `HasEffect` stops at the list's size and does
// not reach them.
void EffectList::NoteKinds() {
    for (std::size_t index = 0; index < Near && index < effects.size(); ++index) {
        kinds[index] = effects[index]->EffectType;
    }
}

bool Unit::HasEffect(EffectType type) const {
    for (std::size_t index = 0; index < Effects.size(); ++index) {
        if (Effects.KindAt(index) == type) return true;
    }
    return false;
}

// A unit holds one effect of a kind at a time. Applying the same object again restarts its time;
// another object of a kind already held is not added.
void Unit::ApplyEffect(SharedEffect effect) {
    effect->SetRemaining(effect->duration);
    if (HasEffect(effect->EffectType)) return;
    Effects.Release();
    Effects.effects.push_back(std::move(effect));
    Effects.Bind();
    // The sums are not redone here; the flag marks them as out of date until `AddUpEffects` runs.
    sumsStale = true;
}

// Finds the effect by its address, not its kind. One that is no longer held changes nothing, so a
// handler may already have removed it.
void Unit::RemoveModifyStats(const Effect& effect) {
    const auto held = std::ranges::find(Effects.effects, &effect, &SharedEffect::get);
    if (held == Effects.effects.end()) return;
    Effects.Release();
    std::erase_if(Effects.effects, [&](const SharedEffect& one) { return one.get() == &effect; });
    Effects.Bind();
    sumsStale = true;
}

// Only hints to the processor: dropping them would change speed, not results.
void Unit::FetchStepMemory() const {
    const auto* from = reinterpret_cast<const char*>(&Effects);
    const auto* to = reinterpret_cast<const char*>(&stats.attackRadius);
    for (const char* line = from; line < to; line += 64) __builtin_prefetch(line);
    // The loop strides 64 bytes from an address that may lie in the middle of a cache line, so it
    // can step past the last one. From offset 60 to 130 it asks for 60 and 124, and the line at
    // 128 is fetched only by this.
    __builtin_prefetch(to);
    // The 1 asks for the memory in order to write it, as the speed is set later in the step.
    if (walker.at) __builtin_prefetch(&walker.at->speed, 1);
}

void Unit::DoUpdateEffect() {
    if (Effects.empty()) return;
    const double delta = engine::Time::Delta();
    // Raised for every effect, whatever its kind. Nothing in the game listens to these three yet.
    const auto anyoneHears = [this] { return OnTakePoison || OnTakeBurn || OnUnitTurn; };
    bool heard = anyoneHears();
    // A handler may remove effects, or all of them by killing the unit.
    for (auto index = std::ssize(Effects) - 1; index >= 0 && index < std::ssize(Effects); --index) {
        const auto at = static_cast<std::size_t>(index);
        double secondsBefore = 0;
        if (double* timer = Effects.TimerAt(at)) {
            // Counted down here, without a read of the effect.
            secondsBefore = std::floor(*timer);
            *timer -= delta;
            if (!heard && std::floor(*timer) == secondsBefore && *timer > 0) continue;
        } else {
            Effect& ticking = *Effects.effects[at];
            secondsBefore = std::floor(ticking.Remaining());
            ticking.SetRemaining(ticking.Remaining() - delta);
            // Most frames an effect only counts down, and no handler runs.
            if (!heard && std::floor(ticking.Remaining()) == secondsBefore &&
                ticking.Remaining() > 0) {
                continue;
            }
        }
        // Kept alive for its handlers, which may take it off the list.
        const SharedEffect effect = Effects[at];
        OnTakePoison();
        OnTakeBurn();
        OnUnitTurn();
        // Read afresh through the effect, since the events above may have changed its time.
        if (std::floor(effect->Remaining()) != secondsBefore) {
            effect->OnActiveInterval(*this, *effect);
        }
        if (effect->Remaining() <= 0) {
            // Completes while the effect is still on the list; the removal after it does nothing
            // if completion already took it off.
            effect->Complete(*this);
            RemoveModifyStats(*effect);
        }
        // The handlers may have added listeners.
        heard = anyoneHears();
    }
}

// Ends the effects from the newest to the oldest, where `CompleteEffects` goes from the oldest.
// The copy keeps them alive and the loop valid while completions change the list.
void Unit::ClearEffectFx() {
    const std::vector<SharedEffect> ending = Effects.effects;
    for (auto effect = ending.rbegin(); effect != ending.rend(); ++effect) {
        (*effect)->Complete(*this);
    }
    Effects.Release();
    Effects.effects.clear();
    Effects.Bind();
    sumsStale = true;
}

void Unit::CompleteEffects() {
    // A copy, since each completion takes its effect off the list.
    for (const SharedEffect& effect : std::vector(Effects.effects)) effect->Complete(*this);
    Effects.Release();
    Effects.effects.clear();
    Effects.Bind();
    sumsStale = true;
}

// Adds up from zero rather than adjusting the old sums, so an effect that has gone leaves no
// rounding error behind. It can be const because it writes only cached values.
void Unit::AddUpEffects() const {
    sums = {};
    for (const SharedEffect& effect : Effects) {
        const Stats& deltas = effect->Deltas();
        sums.hp = HitPoints::Add(sums.hp, deltas.HP());
        sums.damage += static_cast<float>(deltas.Damage());
        sums.defense += static_cast<float>(deltas.Defense());
        sums.shield += static_cast<float>(deltas.Shield());
        sums.moveSpeed += deltas.moveSpeed;
        sums.dodge += deltas.dodge;
        sums.attackSpeed += deltas.attackSpeed;
        sums.critChance += deltas.critChance;
        sums.critMultiplier += deltas.critMultiplier;
        sums.lifeLeech += deltas.lifeLeech;
        sums.lifeLeechRate += deltas.lifeLeechRate;
        sums.attackRadius += deltas.attackRadius;
        sums.attackInterval += deltas.attackInterval;
        sums.reloadTime += deltas.reloadTime;
    }
    sumsStale = false;
}

float Unit::GetDamage(bool noModify) const {
    return Modified(&Stats::Damage, &EffectSums::damage, noModify);
}

float Unit::GetDefense(bool noModify) const {
    return Modified(&Stats::Defense, &EffectSums::defense, noModify);
}

float Unit::GetMoveSpeed(bool noModify) const {
    const float speed = Modified(&Stats::moveSpeed, &EffectSums::moveSpeed, noModify);
    // A slowed unit stops at 0 instead of going backwards: a modified speed of -1 becomes 0. The
    // unmodified value is returned as it is.
    return noModify ? speed : std::clamp(speed, 0.0f, MaxMoveSpeed);
}

float Unit::GetAtkRadius(bool noModify) const {
    return Modified(&Stats::attackRadius, &EffectSums::attackRadius, noModify);
}

float Unit::GetCritChance(bool noModify) const {
    return Modified(&Stats::critChance, &EffectSums::critChance, noModify);
}

float Unit::GetCritMultiplier(bool noModify) const {
    return Modified(&Stats::critMultiplier, &EffectSums::critMultiplier, noModify);
}

float Unit::GetLifeLeech(bool noModify) const {
    return Modified(&Stats::lifeLeech, &EffectSums::lifeLeech, noModify);
}

float Unit::GetLifeLeechRate(bool noModify) const {
    return Modified(&Stats::lifeLeechRate, &EffectSums::lifeLeechRate, noModify);
}

float Unit::GetDodge(bool noModify) const {
    const float dodge = Modified(&Stats::dodge, &EffectSums::dodge, noModify);
    // Has a floor but no ceiling, unlike the move speed.
    return noModify ? dodge : std::max(dodge, 0.0f);
}

}  // namespace game
