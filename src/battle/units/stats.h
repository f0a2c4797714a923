#pragma once

#include <cstdint>

#include "engine/core/ref.h"

namespace game {

class Unit;
struct BaseAttribute;

/// A unit's live numbers, or the deltas that a status effect adds to them. Chances and shares are
/// percentages. Each setter raises the owner's matching event, also when nothing changed.
class Stats {
public:
    explicit Stats(engine::Ref<Unit> srcUnit = {}) : srcUnit(srcUnit) {}
    explicit Stats(const BaseAttribute& attribute) { ApplyBaseAttr(attribute); }

    engine::Ref<Unit> srcUnit;
    float moveSpeed = 0;
    float dodge = 0;
    float attackSpeed = 0;
    float attackInterval = 0;
    // The battle neither fills nor reads these three.
    float staminaPerAttack = 0;
    float attackDuration = 0;
    float maxStamina = 0;
    float attackHitDelay = 0;
    float attackRadius = 0;
    float critChance = 0;
    float critMultiplier = 0;
    float lifeLeech = 0;
    float lifeLeechRate = 0;
    int targetCountPerAttack = 0;
    float skillDamageBonusPercent = 0;
    // Nor these four.
    float comboChance = 0;
    int attackMore = 0;
    float skillCostReduce = 0;
    float reloadTime = 0;
    /// The share of the target's defence that a blow ignores.
    int penetration = 0;
    /// The fraction of a turret's cooldown that a buff takes away.
    float BonusSpeedEffect = 0;
    // Nor these.
    int numTurnAttack = 1;
    int numRevive = 0;

    std::int64_t HP() const { return hp; }
    std::int64_t MaxHP() const { return maxHP; }
    std::int64_t Shield() const { return shield; }
    int Mana() const { return mana; }
    int Damage() const { return damage; }
    int Defense() const { return defense; }
    void SetHP(std::int64_t value);
    void SetMaxHP(std::int64_t value);
    void SetShield(std::int64_t value);
    void SetMana(int value);
    void SetDamage(int value);
    void SetDefense(int value);

    /// Raises no event.
    void ApplyBaseAttr(const BaseAttribute& attribute);
    BaseAttribute ToBaseAttribute() const;

private:
    std::int64_t hp = 0;
    std::int64_t maxHP = 0;
    std::int64_t shield = 0;
    int mana = 0;
    int damage = 0;
    int defense = 0;
};

}  // namespace game
