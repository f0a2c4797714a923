/*
 * Checks the timing of damage zones, and a boss's slam on a row of turrets. AddZone puts a trigger
 * sphere owned by the turret around both the turret and a zombie, and hits counts how often the
 * zone reports damage. The tests move the zombie or switch the zone off and on between runs of
 * frames.
 */
#include "battle/battle_test.h"
#include "battle/effects/damage_normal_attack_aoe.h"
#include "battle/effects/damage_percent_aoe.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game_data/constants/game_layer.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

/// A turret's zone, which covers that turret and one zombie.
class DamageZoneTest : public BattleTest {
protected:
    static constexpr Vec3 Inside{0, 0, -7};

    // A walking zombie would leave the zone during the longer runs.
    DamageZoneTest() { zombie->isStopped = true; }

    template <class Zone>
    Zone& AddZone() {
        SceneObject& object = CreateObject("Zone");
        object.layer = GameLayer::Weapon;
        object.SetPosition(Inside);
        // A radius of 4 around z = -7 spans -11 to -3, which takes in the turret at -10.
        object.Add<SphereCollider>(4.0f).isTrigger = true;
        Zone& zone = object.Add<Zone>();
        zone.SrcUnit = turret;
        zone.OnActionTriggerDamage.Add(nullptr, [this] { ++hits; });
        return zone;
    }

    Ref<UnitTurret> turret = AddTurret("gatling_turret", 1, 0);
    Ref<UnitCreep> zombie = AddZombie("zombie_fat_boss", Inside);
    int hits = 0;
};

TEST_F(DamageZoneTest, HurtsTheOtherSideOnEntryAndThenPeriodically) {
    AddZone<DamageAOE>().timePerTriggerDamage = 0.5f;
    Run(0.1f);
    EXPECT_EQ(hits, 1);
    // The first hit came on entry; those at about 0.5 and 1.0 seconds make three by 1.2.
    Run(1.1f);
    EXPECT_EQ(hits, 3);
    EXPECT_FALSE(zombie->IsFullHP());
    EXPECT_TRUE(turret->IsFullHP());

    zombie->Object().SetPosition({0, 0, 5});
    Run(1);
    EXPECT_EQ(hits, 3);
    // Coming back counts as a new entry, so the hit comes at once and not after the rest of a
    // period.
    zombie->Object().SetPosition(Inside);
    Run(0.1f);
    EXPECT_EQ(hits, 4);
}

TEST_F(DamageZoneTest, APercentZoneIsHarmlessAtFirst) {
    auto& zone = AddZone<DamagePercentAOE>();
    zone.timePerTriggerDamage = 0.5f;
    zone.delayTriggerDamage = 0.8f;
    Run(0.9f);
    EXPECT_EQ(hits, 0);
    Run(0.3f);
    EXPECT_EQ(hits, 1);
}

TEST_F(DamageZoneTest, AReleasedZoneDropsItsPendingHits) {
    auto& zone = AddZone<DamageNormalAttackAOE>();
    zone.delayTakeDamage = 0.5f;
    Run(0.3f);
    // Switched off at 0.3 seconds, before the hit due at 0.5. The pending hit is lost, and after
    // the return the delay runs anew, which gives one hit within 0.7 seconds.
    zone.Object().SetActive(false);
    Run(1);
    EXPECT_EQ(hits, 0);
    zone.Object().SetActive(true);
    Run(0.7f);
    EXPECT_EQ(hits, 1);
}

TEST_F(BattleTest, TheBossSlamsTheTurretsNextToHisTarget) {
    std::vector<Ref<UnitTurret>> turrets;
    for (int i = 0; i < 5; ++i) turrets.push_back(AddTurret("gatling_turret", 1, 0));
    const auto boss = AddZombie("zombie_boss", {0, 0, -5});
    // The boss goes for turret 1. Its neighbour 2 is hurt along with it, while 3 and 4 are out of
    // reach.
    ASSERT_TRUE(RunUntil([&] { return !turrets[1]->IsFullHP(); }, 8));
    Run(0.08f);
    Shot("slam");
    EXPECT_FALSE(turrets[2]->IsFullHP());
    EXPECT_TRUE(turrets[3]->IsFullHP() && turrets[4]->IsFullHP() && boss->IsFullHP());
}

}  // namespace
}  // namespace test
