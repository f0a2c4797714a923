// A unit's status effects, and its stats with their deltas.

#include <algorithm>
#include <cmath>

#include "battle/units/unit.h"
#include "engine/core/time.h"

namespace game {

namespace {
constexpr float MaxMoveSpeed = 999;
}

bool Unit::HasEffect(EffectType type) const {
    return std::ranges::any_of(
        Effects, [type](const SharedEffect& effect) { return effect->EffectType == type; });
}

void Unit::ApplyEffect(SharedEffect effect) {
    effect->durationRemain = effect->duration;
    if (!HasEffect(effect->EffectType)) Effects.push_back(std::move(effect));
}

void Unit::RemoveModifyStats(const Effect& effect) {
    std::erase_if(Effects, [&](const SharedEffect& held) { return held.get() == &effect; });
}

void Unit::DoUpdateEffect() {
    // A handler may remove effects, or all of them by killing the unit.
    for (auto index = std::ssize(Effects) - 1; index >= 0 && index < std::ssize(Effects); --index) {
        const SharedEffect effect = Effects[index];
        const double secondsBefore = std::floor(effect->durationRemain);
        effect->durationRemain -= engine::Time::Delta();
        // For every effect, whatever its kind. Nothing in the game listens to these three yet.
        OnTakePoison();
        OnTakeBurn();
        OnUnitTurn();
        if (std::floor(effect->durationRemain) != secondsBefore) {
            effect->OnActiveInterval(*this, *effect);
        }
        if (effect->durationRemain <= 0) {
            effect->Complete(*this);
            RemoveModifyStats(*effect);
        }
    }
}

void Unit::ClearEffectFx() {
    const std::vector<SharedEffect> ending = Effects;
    for (auto effect = ending.rbegin(); effect != ending.rend(); ++effect) {
        (*effect)->Complete(*this);
    }
    Effects.clear();
}

float Unit::GetDamage(bool noModify) const {
    return Modified(&Stats::Damage, noModify);
}

float Unit::GetDefense(bool noModify) const {
    return Modified(&Stats::Defense, noModify);
}

float Unit::GetMoveSpeed(bool noModify) const {
    const float speed = Modified(&Stats::moveSpeed, noModify);
    return noModify ? speed : std::clamp(speed, 0.0f, MaxMoveSpeed);
}

float Unit::GetAtkRadius(bool noModify) const {
    return Modified(&Stats::attackRadius, noModify);
}

float Unit::GetCritChance(bool noModify) const {
    return Modified(&Stats::critChance, noModify);
}

float Unit::GetCritMultiplier(bool noModify) const {
    return Modified(&Stats::critMultiplier, noModify);
}

float Unit::GetLifeLeech(bool noModify) const {
    return Modified(&Stats::lifeLeech, noModify);
}

float Unit::GetLifeLeechRate(bool noModify) const {
    return Modified(&Stats::lifeLeechRate, noModify);
}

float Unit::GetDodge(bool noModify) const {
    const float dodge = Modified(&Stats::dodge, noModify);
    return noModify ? dodge : std::max(dodge, 0.0f);
}

}  // namespace game
