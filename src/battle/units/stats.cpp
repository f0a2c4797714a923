/*
 * Holds a unit's numbers and passes changes on to their owner. Each setter stores the value first
 * and then calls the owner, so a listener that reads it back sees the new one; without an owner it
 * only stores. ApplyBaseAttr and ToBaseAttribute convert from and to the plain attribute record.
 */
#include "battle/units/stats.h"

#include "battle/units/unit.h"
#include "game_data/stats/base_attribute.h"

namespace game {

// The value is stored as given, so limits such as zero or the maximum are the caller's to keep.
void Stats::SetHP(std::int64_t value) {
    hp = value;
    if (srcUnit) srcUnit->OnUpdateHP(value);
}

void Stats::SetMaxHP(std::int64_t value) {
    maxHP = value;
    if (srcUnit) srcUnit->OnUpdateMaxHP(value);
}

void Stats::SetShield(std::int64_t value) {
    shield = value;
    if (srcUnit) srcUnit->OnUpdateShield(value);
}

void Stats::SetMana(int value) {
    mana = value;
    if (srcUnit) srcUnit->OnUpdateMana(value);
}

void Stats::SetDamage(int value) {
    damage = value;
    if (srcUnit) srcUnit->OnUpdateDamage(value);
}

void Stats::SetDefense(int value) {
    defense = value;
    if (srcUnit) srcUnit->OnUpdateDefense(value);
}

void Stats::ApplyBaseAttr(const BaseAttribute& attribute) {
    // Fills the hit points up to the new maximum. Shield, mana, the owner and the other fields not
    // named here keep their values.
    hp = maxHP = attribute.maxHP;
    damage = attribute.atkDamage;
    defense = attribute.defense;
    attackSpeed = attribute.atkSpeed;
    attackInterval = attribute.atkInterval;
    critChance = attribute.criticalRate;
    critMultiplier = attribute.criticalDamage;
    lifeLeech = attribute.lifeLeech;
    dodge = attribute.dodge;
    moveSpeed = attribute.movSpeed;
    attackHitDelay = attribute.atkHitDelay;
    attackRadius = attribute.atkRadius;
    penetration = attribute.penetration;
}

BaseAttribute Stats::ToBaseAttribute() const {
    BaseAttribute attribute;
    // The maximum is written and the current hit points are lost: a unit at 30 of 100, sent
    // through the record and back, has 100 of 100.
    attribute.maxHP = maxHP;
    attribute.atkDamage = damage;
    attribute.defense = defense;
    attribute.atkSpeed = attackSpeed;
    attribute.atkInterval = attackInterval;
    attribute.criticalRate = critChance;
    attribute.criticalDamage = critMultiplier;
    attribute.lifeLeech = lifeLeech;
    attribute.dodge = dodge;
    attribute.movSpeed = moveSpeed;
    attribute.atkHitDelay = attackHitDelay;
    attribute.atkRadius = attackRadius;
    attribute.penetration = penetration;
    return attribute;
}

}  // namespace game
