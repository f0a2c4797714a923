/*
 * Checks the rules that units share: how damage is taken, how hit points are bounded, how death
 * leads back to the pool, and how targets are chosen and kept. A default zombie is made for each
 * test, with its starting hit points noted, and turrets serve as its opponents. Death is only the
 * start of a delayed return to the pool, so several tests run past two seconds of game time to see
 * what happens then.
 */
#include "battle/units/unit.h"

#include "battle/battle_test.h"
#include "battle/units/hit_points.h"
#include "engine/core/time.h"
#include "foundation/events/game_event_publisher.h"
#include "foundation/pool/object_pool_manager.h"
#include "game_data/player/client_data_player.h"
#include "game_data/player/game_data_manager.h"

namespace {

using namespace game;
using engine::Ref;
using std::int64_t;

class UnitTest : public test::BattleTest {
protected:
    Ref<Unit> zombie = AddZombie();
    // Initialised from zombie, so it must stay declared after it.
    const int64_t fullHP = zombie->GetHP();
};

// The modifier halves the damage first: 20 becomes 10, which the shield of 15 absorbs, leaving 5.
// Then 16 becomes 8, of which the shield takes 5 and the hit points 3.
TEST_F(UnitTest, DamagePassesTheModifierAndThenTheShield) {
    zombie->OnModifyTakeDamage = [](Ref<Unit>, int64_t damage, bool) { return damage / 2; };
    zombie->SetShield(15);
    zombie->OnTakeDamage({}, 20, false);
    EXPECT_EQ(zombie->GetShield(), 5);
    EXPECT_EQ(zombie->GetHP(), fullHP);
    zombie->OnTakeDamage({}, 16, false);
    EXPECT_EQ(zombie->GetShield(), 0);
    EXPECT_EQ(zombie->GetHP(), fullHP - 3);
}

// The zombie already has hit points when Most is added, so a plain sum would go past the limit.
// The value must stay at Most, and raising both bounds by IncreaseAllHP must keep it full.
TEST_F(UnitTest, HitPointsSaturate) {
    zombie->SetMaxHP(HitPoints::Most);
    zombie->IncreaseHP(HitPoints::Most);
    EXPECT_EQ(zombie->GetHP(), HitPoints::Most);
    zombie->DecreaseHP(HitPoints::Least);
    zombie->IncreaseAllHP(1);
    EXPECT_EQ(zombie->GetHP(), HitPoints::Most);
    EXPECT_TRUE(zombie->IsFullHP());
}

// Two fatal hits and a forced death must count as one death. Three seconds at scale zero do not
// bring the return nearer; it comes between 1.9 and 2.1 seconds of game time.
TEST_F(UnitTest, DiesOnceAndReachesThePoolAfterTwoSecondsOfGameTime) {
    int deaths = 0;
    int returns = 0;
    zombie->OnUnitDestroyed.Add(zombie.Get(), [&] { ++deaths; });
    GameEventPublisher::OnUnitDestroyE.Add(zombie.Get(), [&] { ++returns; });
    zombie->OnTakeDamage({}, fullHP, false);
    zombie->OnTakeDamage({}, fullHP, false);
    zombie->ForceDestroy();
    EXPECT_EQ(deaths, 1);

    engine::Time::SetScale(0);
    Run(3);
    engine::Time::SetScale(1);
    Run(1.9f);
    EXPECT_EQ(returns, 0);
    Run(0.2f);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(zombie->Object().IsActive());
}

TEST_F(UnitTest, CannotDieInThePool) {
    ObjectPoolManager::Unspawn(zombie->Object());
    zombie->OnTakeDamage({}, fullHP, false);
    EXPECT_FALSE(zombie->IsDestroyed());
}

// The run outlasts the two-second delay of the first death, whose pending return must not take
// away the unit that has been initialised again.
TEST_F(UnitTest, ANewLifeIsNotEndedByTheEarlierDeath) {
    zombie->ForceDestroy();
    zombie->Initialized();
    Run(2.5f);
    EXPECT_TRUE(zombie->IsLive());
}

TEST_F(UnitTest, TakesATargetInsideItsRadiusAndKeepsItUntilItIsPooled) {
    const Ref<Unit> turret = AddTurret("gatling_turret", 1, 0);
    const auto scanFrom = [&](float distance) {
        zombie->Object().SetPosition(turret->Position() + engine::Right * distance);
        zombie->ScanForTarget();
        return zombie->UnitTargeting();
    };
    turret->Object().SetPosition({});
    // The radius itself is outside: a turret at exactly that distance is not taken, one 0.01
    // nearer is.
    EXPECT_FALSE(scanFrom(zombie->GetAtkRadius()));
    EXPECT_EQ(scanFrom(zombie->GetAtkRadius() - 0.01f), turret);
    EXPECT_EQ(scanFrom(50), turret);

    // Going inactive and active again stands for a trip through the pool, after which the turret
    // must not be held as the old target.
    turret->Object().SetActive(false);
    turret->Object().SetActive(true);
    EXPECT_FALSE(scanFrom(50));

    turret->reviving = true;
    EXPECT_FALSE(scanFrom(1));
    turret->reviving = false;
    EXPECT_EQ(scanFrom(1), turret);
}

TEST_F(UnitTest, TakesTheNearestOpponentOnlyWhenThatIsInsideItsRadius) {
    const Ref<Unit> first = AddTurret("gatling_turret", 1, 0);
    const Ref<Unit> second = AddTurret("gatling_turret", 1, 0);
    const float radius = zombie->GetAtkRadius();
    const auto scanBetween = [&](float toFirst, float toSecond) {
        // Cleared first, because a target once taken is kept and would hide the new choice.
        zombie->SetUnitTargeting({});
        zombie->Object().SetPosition({});
        first->Object().SetPosition(engine::Right * toFirst);
        second->Object().SetPosition(engine::Forward * toSecond);
        zombie->ScanForTarget();
        return zombie->UnitTargeting();
    };
    EXPECT_EQ(scanBetween(radius + 5, radius - 0.01f), second);
    EXPECT_EQ(scanBetween(radius - 0.01f, radius + 5), first);
    EXPECT_EQ(scanBetween(radius / 2, radius / 3), second);
    // At equal distances the turret that was added first wins.
    EXPECT_EQ(scanBetween(radius / 3, radius / 3), first);
    EXPECT_FALSE(scanBetween(radius, radius * 1.0001f));
}

// The victim is unhurt when the attacker dies and loses 7 once the hit delay is over, so the blow
// must not depend on a living attacker.
TEST_F(UnitTest, ABlowUnderWayLandsAfterItsAttackerDied) {
    const Ref<Unit> victim = AddZombie();
    zombie->AttackMelee(victim, 7);
    zombie->ForceDestroy();
    EXPECT_EQ(victim->GetHP(), fullHP);
    Run(zombie->UnitStat().attackHitDelay + 0.1f);
    EXPECT_EQ(victim->GetHP(), fullHP - 7);
}

TEST_F(UnitTest, TheSkillTreeAddsToEveryTurret) {
    const Ref<Unit> plain = AddTurret("gatling_turret", 1, 0);
    // Set between the two turrets, so the first keeps its plain values for comparison.
    GameDataManager::PlayerMe().Data.KeySkillTree.totalSkillPoints = {{"hp", 50}, {"atk", 5}};
    const Ref<Unit> trained = AddTurret("gatling_turret", 1, 0);
    EXPECT_EQ(trained->GetHP(), plain->GetHP() + 50);
    EXPECT_EQ(trained->GetDamage(), plain->GetDamage() + 5);
}

}  // namespace
