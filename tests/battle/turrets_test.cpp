/*
 * Sets up turrets against zombies that stand still and reads most results from the ammunition that
 * is spent. A table gives the expected weapon and cost by turret and tier, and a parameterised
 * test runs the whole of it. The other tests each take one rule: volleys, cooldown, heat, free
 * fire, choice of target, head limits, charged shots and the range overlay. Free fire is static
 * state shared by all turrets, so the fixture switches it off again after a test.
 */
#include <algorithm>
#include <array>
#include <cstdint>

#include <fmt/core.h>

#include "battle/projectiles/projectile_canon.h"
#include "battle/projectiles/projectile_laser.h"
#include "battle/projectiles/projectile_missile.h"
#include "battle/projectiles/projectile_plasma.h"
#include "battle/projectiles/projectile_sniper.h"
#include "battle/projectiles/projectile_tesla.h"
#include "battle/projectiles/static_projectile.h"
#include "battle/turrets/range_visualizer.h"
#include "battle/turrets/turret_module.h"
#include "battle/turrets/unit_turret_charging.h"
#include "battle/turrets/unit_turret_missile.h"
#include "battle_test.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

using namespace game;
using engine::Ref;
using engine::Vec3;

class TurretTest : public test::BattleTest {
protected:
    // FreeFire is static and would otherwise stay on for whichever test runs next.
    ~TurretTest() override { UnitTurret::FreeFire = false; }

    /// A zombie that stands still and outlasts the test.
    Ref<UnitCreep> AddDummy(Vec3 at) {
        const auto zombie = AddZombie("zombie_walker", at);
        zombie->isStopped = true;
        zombie->SetMaxHP(1'000'000);
        zombie->SetHP(1'000'000);
        return zombie;
    }

    // Runs the whole world, not just this turret, so counts for other turrets must be read before
    // the call.
    int SpentIn(UnitTurret& turret, float seconds) {
        const int before = turret.Ammo();
        Run(seconds);
        return before - turret.Ammo();
    }

    // The ammunition is captured once, when the call is made, so the wait ends on the first frame
    // that paid for a shot. It gives false if none is paid within 5 seconds.
    bool RunToShot(UnitTurret& turret) {
        return RunUntil([&, before = turret.Ammo()] { return turret.Ammo() < before; }, 5);
    }
};

/// The kind of what the turret fires.
std::string_view WeaponOf(const UnitTurret& turret) {
    // A projectile with none of the types below counts as a bullet, so a new weapon type needs its
    // own line here or it will pass as one.
    const engine::Template weapon = turret.Properties().projectilePrefab;
    if (!weapon || !weapon->Get<Projectile>()) return "nothing";
    if (weapon->Get<ProjectileCanon>()) return "shell";
    if (weapon->Get<ProjectileMissile>()) return "missile";
    if (weapon->Get<ProjectileSniper>()) return "round";
    if (weapon->Get<StaticProjectile>()) return "flame";
    if (weapon->Get<ProjectileLaser>()) return "laser";
    if (weapon->Get<ProjectilePlasma>()) return "plasma";
    if (weapon->Get<ProjectileTesla>()) return "lightning";
    return "bullet";
}

// One row of expectations for a turret. Tiers start at 1 and the arrays at 0, so tier 3 is read at
// index 2.
struct Armament {
    const char* name;
    /// By tier.
    std::array<std::string_view, 3> weapon;
    /// By tier.
    std::array<int, 3> ammoPerAttack;
    /// From an attack's first payment until it is over, and before the next is paid.
    float attackSeconds;
};

constexpr std::string_view Bullet = "bullet";
// For example, a tier 2 canon_turret must have paid 3 in all once 1.2 seconds have passed since
// its first payment. A time too short would miss late payments of the same attack, and one too
// long would count the next attack.
constexpr Armament Armaments[] = {
    {"gatling_turret", {Bullet, Bullet, Bullet}, {1, 2, 3}, 0.1f},
    {"canon_turret", {"shell", "shell", "shell"}, {1, 3, 2}, 1.2f},
    {"shotgun_turret", {Bullet, Bullet, Bullet}, {5, 7, 10}, 0.9f},
    {"flame_turret", {"flame", "flame", "flame"}, {6, 4, 3}, 0.9f},
    {"laser_turret", {"laser", "laser", "laser"}, {6, 4, 3}, 0.9f},
    {"tesla_turret", {"lightning", "lightning", "lightning"}, {1, 1, 1}, 0.6f},
    {"missile_turret", {"missile", "missile", "missile"}, {2, 4, 6}, 1.5f},
    {"sniper_turret", {"round", "round", "plasma"}, {1, 1, 1}, 2}};

// Eight rows by three tiers make 24 tests.
class EveryTurret : public TurretTest,
                    public testing::WithParamInterface<std::tuple<Armament, int>> {};

// The turret starts with no ammunition, so the zombies must stay unhurt for a second. It is then
// given 1000, and what is missing once the attack is over is the price of that one attack. At the
// end the same weapon has 30 seconds to kill all three zombies.
TEST_P(EveryTurret, PaysForItsAttackAndKillsWithItsWeapon) {
    const auto [armament, tier] = GetParam();
    const auto turret = AddTurret(armament.name, tier, 0);
    ASSERT_EQ(WeaponOf(*turret), armament.weapon[tier - 1]);
    Run(1);
    // Spread to both sides and slightly apart in depth, so the turret has to turn and to change
    // targets to kill them all.
    const UnitList zombies{AddZombie("zombie_walker", {3, 0, 0}),
                           AddZombie("zombie_walker", {-4, 0, 0.5f}),
                           AddZombie("zombie_rat", {1, 0, -1})};
    for (const auto& zombie : zombies) {
        zombie->isStopped = true;
        zombie->SetMaxHP(400);
        zombie->SetHP(400);
    }
    Run(1);
    for (const auto& zombie : zombies) ASSERT_TRUE(zombie->IsFullHP()) << "shot without ammunition";

    turret->SetAmmo(1000);
    ASSERT_TRUE(RunToShot(*turret));
    // The first payment has already been made when this starts, which is why the cost is counted
    // from 1000 and not from here.
    Run(armament.attackSeconds);
    EXPECT_EQ(1000 - turret->Ammo(), armament.ammoPerAttack[tier - 1]);

    EXPECT_TRUE(RunUntil(
        [&] {
            return std::ranges::none_of(zombies,
                                        [](const auto& zombie) { return zombie->IsLive(); });
        },
        30));
}

// The end of Range is exclusive, so the tiers are 1 to 3. Names come out like gatling_turret_lv1.
INSTANTIATE_TEST_SUITE_P(, EveryTurret,
                         testing::Combine(testing::ValuesIn(Armaments), testing::Range(1, 4)),
                         [](const auto& info) {
                             return fmt::format("{}_lv{}", std::get<0>(info.param).name,
                                                std::get<1>(info.param));
                         });

// An attack at tier 3 takes 3 rounds, as the table says, but only 2 are there. The volley must
// fire those two and stop, neither refusing to start nor going below zero.
TEST_F(TurretTest, AVolleyEndsWithTheAmmunition) {
    const auto turret = AddTurret("gatling_turret", 3, 2);
    const auto zombie = AddDummy({0, 0, 0});
    int hits = 0;
    zombie->OnTakeDamage.Add(turret.Get(), [&](Ref<Unit>, std::int64_t, bool) { ++hits; });
    Run(3);
    EXPECT_EQ(turret->Ammo(), 0);
    EXPECT_EQ(hits, 2);
}

// Listeners get the raw -5 while 0 is stored. The need per shot has a floor of 1, so 0 becomes 1.
// The single entry in the list also shows that changing the need is not reported as an ammunition
// change.
TEST_F(TurretTest, AmmunitionIsReportedAsGivenAndStoredAtLeastZero) {
    const auto turret = AddTurret("gatling_turret", 1, 0);
    std::vector<std::int64_t> reported;
    turret->OnUpdateAmmo.Add(turret.Get(), [&](std::int64_t ammo) { reported.push_back(ammo); });
    turret->SetAmmo(-5);
    EXPECT_EQ(turret->Ammo(), 0);
    turret->SetAmmoRequirePerShoot(0);
    EXPECT_EQ(turret->AmmoRequirePerShoot(), 1);
    turret->SetAmmoRequirePerShoot(3);
    EXPECT_EQ(turret->AmmoRequirePerShoot(), 3);
    EXPECT_THAT(reported, testing::ElementsAre(-5));
}

TEST_F(TurretTest, TheCooldownFollowsTheBurstModeAndTheAttackSpeedBuff) {
    struct Case {
        bool bursts;
        float bonus;
        float cooldown;
    };
    // The expected value is the interval of 1, doubled for Sequence, times one minus the bonus:
    // the last case is 2 * (1 - 0.3) = 1.4.
    constexpr Case Cases[] = {{false, 0, 1}, {true, 0, 2}, {false, 0.5f, 0.5f}, {true, 0.3f, 1.4f}};
    std::vector<Ref<UnitTurret>> turrets;
    for (const Case& c : Cases) {
        const auto turret = AddTurret("gatling_turret");
        turret->SetOverrideAtkInterval(1);
        if (c.bursts) turret->numProjectilePerAtkType = NumProjectilePerAtkType::Sequence;
        turret->UnitStat().BonusSpeedEffect = c.bonus;
        turrets.push_back(turret);
    }
    AddDummy({0, 0, 0});
    // A value of -1 marks a turret that has not fired yet.
    std::vector<float> cooldowns(turrets.size(), -1);
    ASSERT_TRUE(RunUntil(
        [&] {
            for (size_t i = 0; i < turrets.size(); ++i) {
                // The cooldown is copied on the first frame that shows a shot, because it runs
                // down from then on. AddTurret gives 1000 rounds unless told otherwise, so
                // anything less means that the turret has fired.
                if (cooldowns[i] < 0 && turrets[i]->Ammo() < 1000) {
                    cooldowns[i] = turrets[i]->TimeCooldownAttack;
                }
            }
            return std::ranges::none_of(cooldowns, [](float left) { return left < 0; });
        },
        5));
    for (size_t i = 0; i < turrets.size(); ++i) {
        EXPECT_NEAR(cooldowns[i], Cases[i].cooldown, 0.05f) << i;
    }
}

// While free fire is on, an update keeps the charge at 100. Otherwise it adds 100 times the
// frame's length, which fills it in one second, and stops at 100 when the last step would go over.
TEST_F(TurretTest, TheFreeFireChargeHoldsWhileHeldAndRefillsOtherwise) {
    Frames();
    const float frame = engine::Time::Delta();
    UnitTurret::FreeFire = true;
    UnitTurret::UpdateCharging();
    EXPECT_EQ(UnitTurret::FreeFireCharging, 100);
    EXPECT_TRUE(UnitTurret::FreeFire);

    UnitTurret::FreeFire = false;
    UnitTurret::FreeFireCharging = 0;
    UnitTurret::UpdateCharging();
    EXPECT_FLOAT_EQ(UnitTurret::FreeFireCharging, 100 * frame);
    UnitTurret::FreeFireCharging = 99.9f;
    UnitTurret::UpdateCharging();
    EXPECT_EQ(UnitTurret::FreeFireCharging, 100);
}

// Both get the same heat per shot, but only the tier 3 turret may overload. It must pay nothing
// until just before its cooldown ends and fire again within 0.1 seconds after it, while the tier 1
// turret keeps shooting.
TEST_F(TurretTest, AnOverloadStopsOnlyATurretThatUsesHeat) {
    const auto plain = AddTurret("gatling_turret", 1);
    const auto hot = AddTurret("gatling_turret", 3);
    plain->heatPerShot = hot->heatPerShot = 60;
    AddDummy({0, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return hot->IsOverloaded(); }, 2));
    // Read before SpentIn, which lets both turrets run on.
    const int plainBefore = plain->Ammo();
    EXPECT_EQ(SpentIn(*hot, hot->overloadCooldown - 0.1f), 0);
    EXPECT_GE(plainBefore - plain->Ammo(), 8);
    EXPECT_GT(SpentIn(*hot, 0.2f), 0);
}

// A free-fire shot costs 4 where the usual one costs 1. From 11 rounds the first leaves 7 and the
// second 3, which cannot pay for another, so the next shot is a usual one. The turret then reports
// that it is not in free fire, although the shared flag is still set.
TEST_F(TurretTest, FreeFireIsFasterAndDearerWhileItCanBePaid) {
    const auto turret = AddTurret("canon_turret", 1, 11);
    UnitTurret::FreeFire = true;
    AddDummy({0, 0, 0});
    ASSERT_TRUE(RunToShot(*turret));
    EXPECT_EQ(turret->Ammo(), 7);
    EXPECT_EQ(SpentIn(*turret, 0.8f), 4);
    EXPECT_EQ(SpentIn(*turret, 1.8f), 1);
    EXPECT_FALSE(turret->IsInFreeFire());
}

TEST_F(TurretTest, FreeFireDoublesAFlameOnlyWhileItLasts) {
    const auto turret = AddTurret("flame_turret");
    // Critical hits are random and would blur the ratios.
    turret->UnitStat().critChance = 0;
    const auto zombie = AddDummy({0, 0, -3});
    const auto damageWith = [&](bool freeFire) {
        UnitTurret::FreeFire = freeFire;
        // The first second lets damage from the former mode die away before the three measured
        // seconds begin.
        Run(1);
        const std::int64_t before = zombie->GetHP();
        Run(3);
        return static_cast<double>(before - zombie->GetHP());
    };
    const double usual = damageWith(false);
    EXPECT_NEAR(damageWith(true) / usual, 2, 0.3);
    EXPECT_NEAR(damageWith(false) / usual, 1, 0.15);
}

// The base lies towards negative z. The zombie at z 9 is out of range, and the one at z 1 is in
// range but only fourth from the base, so neither may be picked. The other three should get about
// 30 of the 90 picks apiece.
TEST_F(TurretTest, ChoosesAmongTheThreeInRangeThatAreNearestToTheBase) {
    const auto turret = AddTurret("shotgun_turret", 1, 0);
    UnitList zombies;
    for (const float z : {1.0f, -4.0f, 9.0f, -2.0f, -6.0f}) zombies.push_back(AddDummy({5, 0, z}));
    std::array<int, 5> picks{};
    for (int i = 0; i < 90; ++i) {
        // A result outside the list gives index 5, where at() throws instead of writing past the
        // array.
        ++picks.at(std::ranges::find(zombies, turret->FindNearTarget(zombies)) - zombies.begin());
    }
    using testing::Gt;
    EXPECT_THAT(picks, testing::ElementsAre(0, Gt(10), 0, Gt(10), Gt(10)));
    // Nearest to the base first: 4, 1, 3. Each draws a key in that order; the smallest wins.
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        engine::SeedRandom(seed);
        std::array<float, 3> keys{};
        for (float& key : keys) key = engine::Random().Value();
        // The number that follows three draws. Finding the same one after FindNearTarget shows
        // that it took exactly three from the generator, which keeps later random results
        // reproducible.
        const std::uint64_t after = engine::Random().Bits();
        const int smallest = static_cast<int>(std::ranges::min_element(keys) - keys.begin());
        const std::array<int, 3> byBase{4, 1, 3};
        engine::SeedRandom(seed);
        EXPECT_EQ(turret->FindNearTarget(zombies), zombies[byBase[smallest]]);
        EXPECT_EQ(engine::Random().Bits(), after);
    }
    EXPECT_FALSE(turret->FindNearTarget({zombies[2]}));
    // With IsCPI set the choice is no longer drawn: the zombie nearest to the base, at z -6, is
    // expected.
    turret->IsCPI = true;
    EXPECT_EQ(turret->FindNearTarget(zombies), zombies[4]);
}

// Distances count from the main target at z -8: 2, 6, 10.5 and 20. The ring from 5 to 15 has its
// middle at 10, so 10.5 comes before 6. The third place goes to the nearest outside the ring, at
// 2, and the one at 20 is left over. The main target is not in the result.
TEST_F(TurretTest, MissilesPreferTheMiddleOfTheRingThenTheNearest) {
    UnitList zombies;
    for (const float z : {-8.0f, -6.0f, -2.0f, 2.5f, 12.0f}) zombies.push_back(AddDummy({0, 0, z}));
    EXPECT_EQ(UnitTurretMissile::GetSpreadTargets(zombies, zombies[0], 3, 5, 15),
              (UnitList{zombies[3], zombies[2], zombies[1]}));
}

// The target needs a turn of more than 30 degrees, so the head stops at its limit and no round is
// spent. Widening the limits is enough for it to fire within half a second.
TEST_F(TurretTest, HoldsFireUntilTheHeadHasTurnedWithinItsLimits) {
    const auto turret = AddTurret("gatling_turret");
    turret->Head()->minMaxHorizone = {-30, 30};
    AddDummy({6, 0, -8});
    Run(1);
    EXPECT_EQ(turret->Ammo(), 1000);
    EXPECT_NEAR(turret->Head()->module_horizon->EulerAngles().y, 30, 0.5f);
    turret->Head()->minMaxHorizone = {-180, 180};
    EXPECT_GT(SpentIn(*turret, 0.5f), 0);
}

TEST_F(TurretTest, AChargedShotLeavesThoughItsTargetHasDied) {
    // One round only, so harm to the second zombie can come from no other shot than the one being
    // charged.
    const auto turret = AddTurret("sniper_turret", 1, 1).As<UnitTurretCharging>();
    const auto first = AddDummy({0, 0, -2});
    ASSERT_TRUE(RunUntil([&] { return turret->IsCharging(); }, 2));
    // Added after charging has begun, so it cannot be the target that the shot was charged for. It
    // stands in line behind the first and is hit once that one is gone.
    const auto behind = AddDummy({0, 0, 1});
    first->ForceDestroy();
    Run(2);
    EXPECT_FALSE(turret->IsCharging());
    EXPECT_FALSE(behind->IsFullHP());
}

TEST_F(TurretTest, ATapTogglesTheRangeUnlessAWidgetTakesIt) {
    const auto turret = AddTurret("gatling_turret");
    const auto overlay = turret->Get<RangeVisualizer>();
    // Two frames let the press and the release be handled before the overlay is read.
    const auto tap = [&](Vec3 place) {
        const engine::Vec2 point = engine::Camera::Main()->WorldToScreen(place);
        input.Push(engine::PointerEvent{engine::PointerEvent::Kind::Down, point});
        input.Push(engine::PointerEvent{engine::PointerEvent::Kind::Up, point});
        Frames(2);
        return overlay->IsVisible();
    };
    const Vec3 onTurret = turret->Position() + engine::Up;
    EXPECT_TRUE(tap(onTurret));
    EXPECT_FALSE(tap(onTurret));
    EXPECT_TRUE(tap(onTurret));
    // A tap on bare ground hides the overlay, which also leaves it hidden for the last check.
    EXPECT_FALSE(tap({0, 0, 5}));

    engine::SceneObject& canvas = engine::CreateCanvas("Popup");
    // Large enough to cover the tapped point. The overlay is hidden at this stage, so a tap that
    // got through to the turret would show it.
    engine::AddWidget(canvas, "Shade", engine::Vec2{3000}).Add<engine::Image>().takesPointer = true;
    EXPECT_FALSE(tap(onTurret));
}

}  // namespace
