/*
 * Follows zombies through a battle: walking to the base, attacking turrets, dying and coming back
 * from the pool, and being held by a wall or shot by an archer. They walk towards negative z, so
 * progress and sides are read from that axis. Objects from the pool are used again, so several
 * tests check that a new life carries nothing over from the last one. Kill goes through ordinary
 * damage, so rewards and death animation follow as in play.
 */
#include "battle/battle_test.h"
#include "battle/units/unit_animation_controller.h"
#include "battle/units/unit_archer.h"
#include "battle/units/unit_corpse.h"
#include "battle/units/unit_wall.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "foundation/pool/object_pool_manager.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class ZombieTest : public BattleTest {
protected:
    static void Kill(Unit& unit) { unit.OnTakeDamage({}, 1'000'000, false); }

    static std::string_view StateOf(const Unit& unit) {
        return unit.AnimController()->Animator()->CurrentState();
    }

    static Ref<UnitWall> RaiseWall(float z, int hp) {
        // The pool may hand back a wall that has fallen before, so its hit points are set after
        // the spawn.
        const auto object = ObjectPoolManager::Spawn(LoadTemplate("Units/wall"), Vec3{0, 0, z});
        const Ref<UnitWall> wall = object->Get<UnitWall>();
        wall->InitStats(hp);
        return wall;
    }
};

// The lane is x 3, and z falls by one second's speed. When the zombie has gone in at the base, 9
// points are left, and its summon mark has been cleared.
TEST_F(ZombieTest, WalksDownItsOwnLaneAndCostsTheBaseOnePoint) {
    const auto zombie = AddZombie("zombie_walker", {3, 0, -8});
    zombie->IsSummon = true;
    Run(1);
    EXPECT_EQ(StateOf(*zombie), "Walk");
    EXPECT_NEAR(zombie->Position().x, 3, 0.01f);
    EXPECT_NEAR(zombie->Position().z, -8 - zombie->GetMoveSpeed(), 0.1f);

    ASSERT_TRUE(RunUntil([&] { return !zombie->Object().IsActive(); }, 3));
    Run(1);
    EXPECT_EQ(Battle().baseHP, 9);
    EXPECT_FALSE(zombie->IsSummon);
}

TEST_F(ZombieTest, StandsWhileKnockedBackOrHeldAndThenWalksOn) {
    const auto zombie = AddZombie();
    const auto walked = [&](float seconds) {
        // Positive when the zombie moved towards the base.
        const float from = zombie->Position().z;
        Run(seconds);
        return from - zombie->Position().z;
    };
    // The value is a time in seconds. At 0.25 the zombie still stands, and during the next half
    // second only 0.05 is left of it, so it must cover ground.
    zombie->IsKnockBack = 0.3f;
    EXPECT_LT(walked(0.25f), 0.05f);
    EXPECT_GT(walked(0.5f), 0.5f);

    zombie->isStopped = true;
    EXPECT_LT(walked(0.5f), 0.05f);
    EXPECT_EQ(StateOf(*zombie), "Idle");
    zombie->isStopped = false;
    EXPECT_GT(walked(0.5f), 0.5f);
    EXPECT_EQ(StateOf(*zombie), "Walk");
}

TEST_F(ZombieTest, EveryKindHurtsATurretThatItReaches) {
    for (const char* name : {"zombie_walker", "zombie_rat", "zombie_drinker", "zombie_fat",
                             "zombie_mask", "zombie_medic", "zombie_monster", "zombie_soldier",
                             "zombie_boss", "zombie_fat_boss", "zombie_soldier_boss"}) {
        const auto turret = AddTurret("gatling_turret", 1, 0);
        const auto zombie = AddZombie(name, {0, 0, -6});
        EXPECT_TRUE(RunUntil([&] { return !turret->IsFullHP(); }, 6)) << name;
        // The zombie goes first, then two seconds pass for blows and shots under way, and only
        // then the turret, so nothing left over can hurt the next kind's turret.
        ObjectPoolManager::Unspawn(zombie->Object());
        Run(2);
        Battle().DesSpawnTurret(turret);
        Frames(2);
    }
}

TEST_F(ZombieTest, TheSlamAlsoHurtsTheNeighbouringTurret) {
    AddTurret("gatling_turret", 1, 0);
    const auto neighbour = AddTurret("gatling_turret", 1, 0);
    AddZombie("zombie_boss", {0, 0, -7.5f});
    Run(1.5f);
    EXPECT_FALSE(neighbour->IsFullHP());
}

// Killed twice, it pays once. Just before the two seconds are over the meshes must lie below the
// ground, and after the return the model's height and the flash must be reset, or the next zombie
// from the pool would start sunken or tinted.
TEST_F(ZombieTest, ACorpsePaysOnceSinksAndComesBackWhole) {
    const auto zombie = AddZombie();
    const auto model = zombie->Get<UnitCorpse>()->model;
    const auto mesh = model->GetInChildren<MeshRenderer>();
    Kill(*zombie);
    Kill(*zombie);
    EXPECT_GT(mesh->flash.a, 0);
    EXPECT_EQ(Battle().gem, 5);
    EXPECT_EQ(Battle().expReward, 5);

    Run(1.95f);
    EXPECT_EQ(StateOf(*zombie), "Destroyed");
    for (const auto& part : model->GetAllInChildren<MeshRenderer>()) {
        EXPECT_LT(part->WorldBounds().Center().y, 0) << part->Object().name;
    }
    Run(0.2f);
    EXPECT_FALSE(zombie->Object().IsActive());
    EXPECT_EQ(model->LocalPosition().y, 0);
    EXPECT_EQ(mesh->flash.a, 0);
}

TEST_F(ZombieTest, PlainAttacksAlternateAndACriticalOneLeavesTheirTurnAlone) {
    UnitAnimationController& animation = *AddZombie()->AnimController();
    // Gives the controller a second attack clip, so that there are two to alternate between.
    animation.clipAttack2 = animation.clipAttack;
    std::vector<float> indices;
    // Plain attacks use 0 and 1 in turn and a critical one uses 2. The critical attack comes after
    // 0, and the plain one that follows still gets 1.
    for (const bool critical : {false, true, false, false}) {
        animation.PlayAttack(critical);
        indices.push_back(animation.GetAttackIndex());
    }
    EXPECT_THAT(indices, testing::ElementsAre(0, 2, 1, 0));
}

// All three stand close to the wall from the start, yet the count of those that target it may grow
// by only one a frame. They stay on their side until it falls and are past z -1 two seconds later.
TEST_F(ZombieTest, AWallClaimsOneZombieAFrameAndHoldsThemUntilItFalls) {
    UnitList zombies;
    for (const float x : {-4.0f, 0.0f, 4.0f}) {
        zombies.push_back(AddZombie("zombie_walker", {x, 0, 0.8f}));
    }
    const auto wall = RaiseWall(0, 100);
    for (int claimed = 1; claimed <= 3; ++claimed) {
        Frames();
        EXPECT_EQ(std::ranges::count(zombies, wall, &Unit::UnitTargeting), claimed);
    }

    ASSERT_TRUE(RunUntil([&] { return !wall->Object().IsActive(); }, 10));
    for (const auto& zombie : zombies) EXPECT_GT(zombie->Position().z, 0);
    Run(2);
    for (const auto& zombie : zombies) EXPECT_LT(zombie->Position().z, -1);
}

TEST_F(ZombieTest, AWallClaimsAZombieAgainInItsNextLife) {
    // Strong enough to stand through all four lives.
    const auto wall = RaiseWall(0, 100'000);
    // More lives than the pool has spare copies.
    for (int life = 0; life < 4; ++life) {
        const auto zombie = AddZombie("zombie_walker", {0, 0, 0.8f});
        Frames(2);
        EXPECT_EQ(zombie->UnitTargeting(), wall) << life;
        Kill(*zombie);
        // Longer than the two seconds before a dead zombie goes back to the pool, so that later
        // lives can use the same object again.
        Run(2.2f);
    }
}

TEST_F(ZombieTest, AFallenWallIsAsGoodAsNewWhenItIsRaisedAgain) {
    const auto wall = RaiseWall(0, 50);
    Frames();
    Kill(*wall);
    // Raises walls until the pool hands out the fallen one again, and gives up after a few others.
    for (int tries = 0; RaiseWall(0, 80) != wall; ++tries) ASSERT_LT(tries, 5);

    // Outlasts the delay of the first death, which must not end the new life. The 30 damage then
    // comes off the new 80, not the old 50.
    Run(2.5f);
    ASSERT_TRUE(wall->IsLive());
    wall->OnTakeDamage({}, 30, false);
    EXPECT_EQ(wall->GetHP(), 50);
}

// Near is judged along z: the two are 6 and 8 ahead of the archer at z -10. In a straight line the
// order would be reversed, about 9.2 against 8.
TEST_F(ZombieTest, AnArcherShootsTheNearestZombieWithinHisReach) {
    auto& archer =
        *Instantiate(*LoadTemplate("Units/archer"), {4, 0, -10}, NoRotation).Get<UnitArcher>();
    // With no reach he must take no target, although both zombies stand in front of him.
    archer.rangeTarget_Z = 0;
    const auto far = AddZombie("zombie_walker", {4, 0, -2});
    const auto near = AddZombie("zombie_walker", {-3, 0, -4});
    far->isStopped = near->isStopped = true;
    Run(1);
    EXPECT_FALSE(archer.UnitTargeting());

    archer.rangeTarget_Z = 10;
    ASSERT_TRUE(RunUntil([&] { return !near->IsFullHP(); }, 1.5f));
    // The wait ends on the first hit, so the loss is the damage of a single arrow.
    EXPECT_EQ(near->GetMaxHP() - near->GetHP(), archer.damage);
    EXPECT_TRUE(far->IsFullHP());
}

}  // namespace
}  // namespace test
