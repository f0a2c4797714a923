/*
 * Fires pooled projectiles at zombies that stand still, then checks whom each kind hits, how much
 * health it takes and when it leaves the scene. Most tests call AddShooter first, because Load
 * hands the shooter member on to the projectile, then place targets with AddDummy, start the
 * projectile by hand and let simulated time run. Damage is read as the health missing from FullHP,
 * so exact figures rest on the shooter's 100 damage and on dummies without defense or dodge. Other
 * tests let turrets fire by themselves, and one checks the particle fade alone.
 */
#include <fmt/core.h>

#include "battle/battle_test.h"
#include "battle/projectiles/particle_controller.h"
#include "battle/projectiles/projectile_canon.h"
#include "battle/projectiles/projectile_plasma.h"
#include "battle/projectiles/projectile_sniper.h"
#include "battle/turrets/turret_module.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "foundation/pool/object_pool_manager.h"

namespace game {
namespace {

using namespace engine;

class ProjectilesTest : public test::BattleTest {
protected:
    // Lost subtracts from this same value, so AddDummy has to give each zombie exactly this much
    // health.
    static constexpr int FullHP = 100000;

    /// It deals 100, and never a critical hit.
    Ref<UnitTurret> AddShooter(std::string_view name = "gatling_turret", int ammo = 0) {
        // Without ammunition, which is the default, the turret adds no shots of its own to those a
        // test loads.
        shooter = AddTurret(name, 1, ammo);
        shooter->UnitStat().SetDamage(100);
        shooter->UnitStat().critChance = 0;
        return shooter;
    }

    /// A zombie that stands still and outlasts the test.
    Ref<Unit> AddDummy(float x, float z, std::string_view name = "zombie_walker") {
        const Ref<Unit> zombie = AddZombie(name, {x, 0, z});
        zombie->isStopped = true;
        // The maximum goes up first, so that the health filled in below never exceeds it.
        zombie->UnitStat().SetMaxHP(FullHP);
        zombie->UnitStat().SetDefense(0);
        zombie->UnitStat().dodge = 0;
        zombie->SetHP(FullHP);
        return zombie;
    }

    /// Ready to start, level with the target's chest.
    template <class Kind = Projectile>
    Ref<Kind> Load(std::string_view weapon, Ref<Unit> target) {
        // Only the height comes from the target. The projectile starts at x 0 and z -8 whatever it
        // aims at, so a dummy at z 2 is 10 units ahead of it.
        const Vec3 aim = target->FirePoint()->Position();
        const auto object = ObjectPoolManager::Spawn(
            LoadTemplate(fmt::format("Weapons/{}", weapon)), Vec3{0, aim.y, -8});
        // Asking for a derived kind lets a test change that kind's own fields between loading and
        // StartMove.
        const Ref<Kind> projectile = object->Get<Kind>();
        projectile->SrcUnit = shooter;
        projectile->Target = target->Object();
        projectile->PosTarget = aim;
        return projectile;
    }

    static std::int64_t Lost(Ref<Unit> unit) { return FullHP - unit->GetHP(); }

    // The turret AddShooter made last. Load reads it, so a shot loaded after its destruction has
    // no living shooter.
    Ref<UnitTurret> shooter;
};

TEST_F(ProjectilesTest, ABulletPassesItsOwnWallAndStopsAtTheFirstZombie) {
    AddShooter();
    // At z -5 the wall stands between the muzzle at -8 and the first zombie at 2, so the bullet
    // has to cross it.
    const Ref<Unit> wall =
        ObjectPoolManager::Spawn(LoadTemplate("Units/wall"), Vec3{0, 0, -5})->Get<Unit>();
    wall->SetMaxHP(FullHP);
    wall->SetHP(FullHP);
    const auto first = AddDummy(0, 2), second = AddDummy(0, 4);
    const auto bullet = Load("bullet", first);
    bullet->StartMove();
    Run(0.4f);
    EXPECT_EQ(Lost(first), 100);
    EXPECT_EQ(Lost(second), 0);
    EXPECT_EQ(Lost(wall), 0);
    // The handle can still be asked after the hit, because the bullet is only switched off for
    // reuse and not destroyed.
    EXPECT_FALSE(bullet->Object().IsActive());
}

TEST_F(ProjectilesTest, ShotsWhoseShooterIsGoneFlyOnHarmlessly) {
    AddShooter();
    const auto zombie = AddDummy(0, 2);
    for (const char* weapon : {"bullet", "shell", "missile", "sniper_lv1"}) {
        Load(weapon, zombie)->StartMove();
    }
    // No frame has run yet, so the four shots above lose their shooter before they move, while the
    // six below are loaded without one.
    DestroyNow(shooter->Object());
    for (const char* weapon : {"bullet", "shell", "missile", "plasma", "tesla_lv1", "flame_lv1"}) {
        Load(weapon, zombie)->StartMove();
    }
    // Has to outlast the slowest of these shots, since the scene must hold no projectile
    // afterwards.
    Run(3.5f);
    EXPECT_EQ(Lost(zombie), 0);
    EXPECT_TRUE(Logged("SrcUnit is null"));
    EXPECT_TRUE(FindAll<Projectile>().empty());
}

TEST_F(ProjectilesTest, AShellHurtsAndStaggersAllWithinItsWidenedBlast) {
    AddShooter();
    const auto target = AddDummy(0, 6), near = AddDummy(3.5f, 6), far = AddDummy(-5, 6);
    const auto shell = Load<ProjectileCanon>("shell_heavy", target);
    // Without a random offset the distances are fixed: one zombie stands 3.5 from the target and
    // the other 5, and the edge of the blast has to fall between them.
    shell->randomRadius = 0;
    shell->bonusAOERange = 50;
    shell->StartMove();
    // Stops as soon as the target is hurt, so that the stagger is read before it can wear off.
    ASSERT_TRUE(RunUntil([&] { return Lost(target) > 0; }, 2));
    EXPECT_EQ(Lost(near), 100);
    EXPECT_GT(near->IsKnockBack, 0);
    EXPECT_EQ(Lost(far), 0);
}

TEST_F(ProjectilesTest, MissilesFollowATargetThatHasMoved) {
    AddShooter();
    const auto target = AddDummy(5, 13);
    for (int i = 0; i < 30; ++i) Load("missile", target)->StartMove();
    // The missiles are started but have not moved yet, and their PosTarget still names the old
    // place. Only steering by the target itself makes all 30 hit, 30 x 100 being 3000.
    target->Object().SetPosition({-4, 0, 9});
    Run(3);
    EXPECT_EQ(Lost(target), 3000);
}

TEST_F(ProjectilesTest, ASniperRoundStartsCriticalAndWeakensToItsFloor) {
    AddShooter();
    UnitList line;
    for (int i = 0; i < 6; ++i) line.push_back(AddDummy(0, 2.0f * i));
    Load("sniper_lv1", line[0])->StartMove();
    Run(1);
    std::vector<std::int64_t> losses;
    for (const auto& zombie : line) losses.push_back(Lost(zombie));
    // The shooter's critical chance is 0, so the 150 is the round's own doing. Later hits lose 15
    // each from 100, giving 85, 70 and 55; the next would be 40, but the floor holds it at 50.
    EXPECT_EQ(losses, (std::vector<std::int64_t>{150, 85, 70, 55, 50, 50}));
}

TEST_F(ProjectilesTest, ASniperRoundsFloorIsAShareOfItsDamageAsItStands) {
    AddShooter()->UnitStat().SetDamage(50);
    const auto first = AddDummy(0, 2), second = AddDummy(0, 4);
    const auto round = Load<ProjectileSniper>("sniper_lv1", first);
    // A drop this large takes the second hit below the floor, so the floor alone decides it. It is
    // a share of the plain 50: of the critical 75 it would be 44.25.
    round->decreasePerUnitPiercing = 50;
    round->mindecreasePercent = 59;
    round->StartMove();
    Run(1);
    EXPECT_EQ(Lost(first), 75);
    // 50 x 59 / 100 is 29.5 exactly, and goes to the even 30.
    EXPECT_EQ(Lost(second), 30);
}

TEST_F(ProjectilesTest, LightningLeapsToEachZombieOnceWithinItsRangeAndCount) {
    AddShooter();
    UnitList line;
    for (int i = 0; i < 7; ++i) line.push_back(AddDummy(0, 2.0f * i));
    // About 8.9 from the nearest zombie of the line, so neither bolt may leap across. A leap from
    // one group to the other would show as a second 100.
    const auto aside = AddDummy(8, -4);
    Load("tesla_lv3", line[0])->StartMove();
    Load("tesla_lv3", aside)->StartMove();
    // The bolts linger: both are still out at 0.45 seconds and gone at 0.55, so these two runs
    // enclose the moment they end.
    Run(0.45f);
    EXPECT_EQ(FindAll<Projectile>().size(), 2);
    Run(0.1f);
    // Five zombies are hit and the last two spared, though all stand 2 apart. Exactly 100 on each
    // also rules out a second leap to the same one.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Lost(line[i]), i < 5 ? 100 : 0) << i;
    EXPECT_EQ(Lost(aside), 100);
    EXPECT_TRUE(FindAll<Projectile>().empty());
}

TEST_F(ProjectilesTest, FlameAndLaserDealTheirDamageEachSecondAndEndWithTheAmmunition) {
    for (const char* name : {"flame_turret", "laser_turret"}) {
        SCOPED_TRACE(name);
        AddShooter(name, 1000);
        const auto front = AddDummy(0, -3), behind = AddDummy(0, -1), aside = AddDummy(5, 0);
        // Waits for the zombie in the back, which shows that the beam goes through the front one.
        // Damage dealt up to here is subtracted below.
        ASSERT_TRUE(RunUntil([&] { return Lost(behind) > 0; }, 3));
        const std::int64_t before = Lost(front);
        Run(2);
        // Two seconds at 100 a second make 200, and the margin allows for a tick that falls just
        // inside or outside the span.
        EXPECT_NEAR(Lost(front) - before, 200, 20);
        EXPECT_EQ(Lost(aside), 0);
        shooter->SetAmmo(0);
        Run(0.6f);
        EXPECT_TRUE(FindAll<Projectile>().empty());
        EXPECT_FALSE(FindObject("hit_laser"));
        // The next turret needs an empty field, or the old units would take part in its turn.
        for (const Ref<Unit>& unit : UnitList{shooter, front, behind, aside}) {
            DestroyNow(unit->Object());
        }
    }
}

TEST_F(ProjectilesTest, ALaserThatRunsOutItsLifetimeIsTakenFromThePoolAgain) {
    AddShooter("laser_turret", 1000);
    const auto zombie = AddDummy(0, -3);
    ASSERT_TRUE(RunUntil([&] { return Lost(zombie) > 0; }, 3));
    // Ends the beam early while the turret still has ammunition and a target, so that it has to
    // start another.
    FindAll<Projectile>().front()->lifeTime = 0;
    Run(1);

    const auto beams = FindAll<Projectile>();
    ASSERT_EQ(beams.size(), 1u);
    // If the beam in use also lay in the pool as free, one of these spawns would hand out the same
    // object.
    for (int i = 0; i < 3; ++i) {
        const auto spare = ObjectPoolManager::Spawn(shooter->Properties().projectilePrefab);
        EXPECT_NE(spare->Get<Projectile>(), beams.front());
    }
}

TEST_F(ProjectilesTest, PlasmaIsStrongestHalfWayAndFreesTheHeadEvenWhenCutShort) {
    const auto head = AddShooter()->Object().GetInChildren<TurretModule>();
    // Seen from the beam's start at z -8, these stand 3, 15.5 and 30.9 units along it.
    const auto near = AddDummy(0, -5), middle = AddDummy(0, 7.5f), end = AddDummy(1.2f, 22.9f);
    const auto beam = Load<ProjectilePlasma>("plasma", near);
    // Keeps contacts from adding damage, so that each loss comes from the single FirePlasma call
    // below.
    beam->Get<Collider>()->SetEnabled(false);
    // Shorter than the 0.3 seconds run at the end, by which time the head must be free again.
    beam->postFireCooldown = 0.2f;
    beam->StartMove();
    beam->FirePlasma();
    EXPECT_NEAR(Lost(middle), beam->maxDamage, 5);
    EXPECT_NEAR(Lost(near), 128, 5);
    // Its hit point lies beyond the beam's end, where the damage stays at the least.
    EXPECT_EQ(Lost(end), beam->minDamage);
    EXPECT_TRUE(head->IsLocked());
    Run(0.3f);
    EXPECT_FALSE(head->IsLocked());
}

TEST_F(ProjectilesTest, AFadeLeavesOtherObjectsParticlesAlone) {
    const auto& other = CreateObject("Other").Add<ParticleSystem>();
    SceneObject& owner = CreateObject("Owner");
    const auto& own = owner.AddChild("Own").Add<ParticleSystem>();
    auto& controller = owner.Add<ParticleController>();
    Run(0.1f);
    controller.FadeOutAllParticles(1);
    Run(0.5f);
    // Half of a fade of length 1 has passed, so about half the opacity is left. The particles sit
    // on a child of the controller's object, so the fade has to reach below its owner.
    EXPECT_NEAR(own.settings.color.a, 0.5f, 0.05f);
    EXPECT_EQ(other.settings.color.a, 1);
}

TEST_F(ProjectilesTest, EveryTurretHitsARatAndABossNearAndAtTheEndOfItsRange) {
    for (const char* kind :
         {"gatling", "canon", "shotgun", "flame", "tesla", "laser", "missile", "sniper"}) {
        for (const int tier : {1, 3}) {
            const auto turret = AddTurret(fmt::format("{}_turret", kind), tier);
            for (const char* name : {"zombie_rat", "zombie_boss"}) {
                // The second distance lies half a unit inside the turret's radius. Both are
                // counted from z -10.
                for (const float distance : {3.5f, turret->GetAtkRadius() - 0.5f}) {
                    const auto zombie = AddDummy(turret->Position().x, -10 + distance, name);
                    EXPECT_TRUE(RunUntil([&] { return Lost(zombie) > 0; }, 6))
                        << kind << tier << " at " << name << " from " << distance;
                    DestroyNow(zombie->Object());
                    // Lets shots still in the air end, so that the next zombie is not hurt by one
                    // meant for the last.
                    Run(2);
                }
            }
            DestroyNow(turret->Object());
        }
    }
}

}  // namespace
}  // namespace game
