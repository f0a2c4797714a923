/*
 * Checks the arithmetic of DamageDealer by what the struck unit reports. The fixture gives the
 * target a million hit points, so that it outlives ordinary blows, and stores the amount of the
 * latest one in dealt. The table tests set the stats of both units, strike once per row and
 * compare dealt, which keeps its value until another blow lands.
 */
#include "battle/effects/damage_dealer.h"

#include "battle/battle_test.h"
#include "battle/units/hit_points.h"

namespace {

using namespace game;
using engine::Ref;
using std::int64_t;

class DamageDealerTest : public test::BattleTest {
protected:
    DamageDealerTest() {
        target->SetMaxHP(1'000'000);
        target->SetHP(1'000'000);
        target->UnitStat().SetDefense(0);
        target->OnTakeDamage.Add(target.Get(),
                                 [this](Ref<Unit>, int64_t amount, bool) { dealt = amount; });
    }

    // Both zombies exist before the constructor body uses them, since member initializers run
    // first, after the base class has opened the battle.
    Ref<Unit> attacker = AddZombie();
    Ref<Unit> target = AddZombie();
    int64_t dealt = 0;
};

TEST_F(DamageDealerTest, ResolvesNormalAttacks) {
    struct Case {
        int damage, defense, penetration;
        float overwrite, critChance;
        int64_t expected;
    };
    // Penetration of 50 halves a defence of 40, so 100 - 20 = 80; at 150 it removes the defence
    // and no more. A negative defence counts as zero, and at least 5% of the damage, or 1, gets
    // through. A non-zero overwrite replaces the damage, ignores defence and crits at 150%, not at
    // critMultiplier. Halves round to the even number: 10.5 gives 10, 13.5 gives 14 and 2.5 gives
    // 2.
    for (const Case& hit : std::initializer_list<Case>{{100, 40, 50, 0, 0, 80},
                                                       {100, 40, 150, 0, 0, 100},
                                                       {100, -40, 0, 0, 0, 100},
                                                       {100, 200, 0, 0, 0, 5},
                                                       {10, 100, 0, 0, 0, 1},
                                                       {10, 0, 0, 0, 100, 20},
                                                       {100, 50, 0, 7, 100, 10},
                                                       {100, 50, 0, 9, 100, 14},
                                                       {100, 50, 0, 2.5f, 0, 2},
                                                       {100, 0, 0, 1e30f, 0, HitPoints::Most}}) {
        attacker->UnitStat().SetDamage(hit.damage);
        attacker->UnitStat().penetration = hit.penetration;
        attacker->UnitStat().critMultiplier = 200;
        target->UnitStat().SetDefense(hit.defense);
        DamageDealer::ApplyNormalAttack(attacker, target, hit.overwrite, hit.critChance);
        EXPECT_EQ(dealt, hit.expected);
    }
}

TEST_F(DamageDealerTest, PlainDamageIsTruncatedAndMeetsAnyDefence) {
    struct Case {
        float damage;
        int defense;
        bool critical;
        int64_t expected;
    };
    // Plain damage crits at 150% too but is cut off, so 13.5 gives 13. Here a negative defence
    // does add: 10 + 5 = 15.
    for (const Case& hit : std::initializer_list<Case>{{7, 0, true, 10},
                                                       {9, 0, true, 13},
                                                       {0.4f, 0, false, 1},
                                                       {10, -5, false, 15},
                                                       {100, 200, false, 5}}) {
        target->UnitStat().SetDefense(hit.defense);
        DamageDealer::ApplyDamage({}, target, hit.damage, hit.critical);
        EXPECT_EQ(dealt, hit.expected);
    }
}

TEST_F(DamageDealerTest, AtMostHalfOfTheAttacksAreDodged) {
    int misses = 0;
    int hits = 0;
    attacker->OnNormalAttackMissed.Add(attacker.Get(), [&] { ++misses; });
    attacker->OnNormalAttackHit.Add(attacker.Get(), [&] { ++hits; });
    target->UnitStat().dodge = 80;
    // A dodge of 80 acts as 50. With an overwrite of 1 each hit costs one hit point, so the loss
    // equals the number of hits. The margin of 70 is more than four standard deviations of 1000
    // even draws.
    for (int i = 0; i < 1000; ++i) DamageDealer::ApplyNormalAttack(attacker, target, 1);
    EXPECT_NEAR(misses, 500, 70);
    EXPECT_EQ(hits, 1000 - misses);
    EXPECT_EQ(target->GetHP(), 1'000'000 - hits);
}

TEST_F(DamageDealerTest, LeechesFromTheUnroundedBlow) {
    Stats& stats = attacker->UnitStat();
    stats.SetHP(1);
    stats.SetDamage(10);
    stats.critMultiplier = 159;
    stats.lifeLeech = 50;
    stats.lifeLeechRate = 100;
    // The blow is 10 * 1.59 = 15.9, dealt as 16. Half of 15.9 is 7.95, cut to 7; half of the
    // rounded 16 would heal 8.
    DamageDealer::ApplyNormalAttack(attacker, target, 0, 100);
    EXPECT_EQ(dealt, 16);
    EXPECT_EQ(attacker->GetHP(), 1 + 7);
}

}  // namespace
