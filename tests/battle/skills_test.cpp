/*
 * Checks the special abilities of zombies in a running battle: boosts, splitting, clouds, healing
 * and shields. Tests place zombies, mostly standing still, kill or hit them, run simulated time
 * and read the result from speed, health or the visuals attached to a unit. Units come from pools,
 * so several tests end a zombie's life and fetch the same object again through Reuse, to see what
 * carries over. The last test feeds broken text to the skill reader instead.
 */
#include <algorithm>

#include "battle/battle_test.h"
#include "battle/effects/damage_dealer.h"
#include "battle/effects/effect_applier.h"
#include "battle/skills/ability_manager.h"
#include "battle/skills/skill_reader.h"
#include "battle/skills/zombie_medic_skill.h"
#include "engine/scene/world.h"
#include "engine/storage/resources.h"
#include "foundation/pool/object_pool_manager.h"
#include "game_data/config/config_enemy.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class SkillTest : public BattleTest {
protected:
    Ref<UnitCreep> AddStanding(std::string_view name, Vec3 at = {}) {
        const Ref<UnitCreep> zombie = AddZombie(name, at);
        zombie->isStopped = true;
        return zombie;
    }

    /// The next life of a zombie that is in its pool.
    void Reuse(Ref<UnitCreep> zombie) {
        const std::string name = zombie->Properties().PrefabName;
        // A spawn may give a different zombie, which goes straight back before the next try. The
        // wanted one has to come up within five, and must already have been returned to its pool.
        for (int i = 0; i < 5; ++i) {
            const Ref<UnitCreep> next = AddStanding(name);
            if (next == zombie) return;
            ObjectPoolManager::Unspawn(next->Object());
        }
        // Leaves only this helper; the calling test goes on.
        FAIL() << "The pool never gave it out again";
    }

    // A hit without a dealer, big enough to take all the health at one blow.
    static void Kill(Ref<Unit> unit) { DamageDealer::ApplyDamage({}, unit, 1e6f); }
    // Holds only as long as passing true gives the speed without boosts.
    static bool IsSpedUp(Ref<Unit> unit) { return unit->GetMoveSpeed() > unit->GetMoveSpeed(true); }

    static bool Shows(Ref<Unit> unit, std::string_view visual) {
        return std::ranges::any_of(unit->Object().Children(), [&](Ref<SceneObject> child) {
            // Only direct children count, and only active ones, so a visual that is attached but
            // switched off is not shown. Matching the start of the name allows for a suffix.
            return child->IsActive() && child->name.starts_with(visual);
        });
    }

    static std::vector<Ref<UnitCreep>> Summons() {
        std::vector<Ref<UnitCreep>> summons;
        for (const Ref<Unit>& unit : Spawner().ActiveCreepList) {
            const Ref<UnitCreep> creep = unit.As<UnitCreep>();
            // Summons already killed may still be in the list and are left out. The result is a
            // copy, so callers can kill its members while walking through it.
            if (creep->IsSummon && creep->IsLive()) summons.push_back(creep);
        }
        return summons;
    }

    static std::int64_t DamageTaken(Ref<Unit> unit, Ref<Unit> dealer) {
        const std::int64_t before = unit->GetHP();
        // An odd amount makes the rounding of a reduced hit visible.
        unit->OnTakeDamage(dealer, 21, false);
        return before - unit->GetHP();
    }
};

TEST_F(SkillTest, ADrinkersDeathSpeedsUpThoseNearLongAfterHisCopyCompleted) {
    const auto drinker = AddStanding("zombie_drinker");
    const auto near = AddStanding("zombie_walker", {0, 0, 3});
    const auto far = AddStanding("zombie_walker", {0, 0, 8});
    EXPECT_FALSE(near->SkillActive);
    // His own skill is over by now while he still lives, yet his death must set off the boost all
    // the same.
    Run(5);
    EXPECT_FALSE(drinker->SkillActive);

    Kill(drinker);
    Run(0.5f);
    Shot("skill_drinker");
    EXPECT_TRUE(IsSpedUp(near) && Shows(near, "speedBoostFx"));
    EXPECT_FALSE(IsSpedUp(far));
    Run(3);
    EXPECT_FALSE(IsSpedUp(near) || Shows(near, "speedBoostFx"));
}

TEST_F(SkillTest, ABoostIsNotSeenInTheNextLife) {
    const auto walker = AddStanding("zombie_walker");
    EffectApplier::ApplySpeed(walker, 50, 10);
    // No time passes between boost and return to the pool, so the boost cannot have run out by
    // itself.
    ObjectPoolManager::Unspawn(walker->Object());
    Reuse(walker);
    EXPECT_FALSE(IsSpedUp(walker));
    EXPECT_FALSE(Shows(walker, "speedBoostFx"));
}

TEST_F(SkillTest, AFatZombieSplitsIntoHalvesThatWalkOn) {
    const auto fat = AddStanding("zombie_fat");
    // Odd values show which way halves go: 301 gives 150 and 9 gives 4.
    fat->UnitStat().SetMaxHP(301);
    fat->UnitStat().SetDamage(9);
    Kill(fat);
    Run(0.2f);
    Shot("skill_fat");
    Run(0.6f);

    ASSERT_EQ(Summons().size(), 2u);
    for (const auto& summon : Summons()) {
        EXPECT_EQ(summon->GetMaxHP(), 150);
        EXPECT_EQ(summon->GetDamage(), 4);
        EXPECT_NEAR(summon->Object().LocalScale().y, 0.75f, 1e-3);
        EXPECT_NEAR(summon->Position().y, 0, 0.1f);
        // The fat zombie was stopped, and his halves must not take that over.
        EXPECT_TRUE(RunUntil([&] { return summon->Position().z < -5; }, 8));
    }
}

TEST_F(SkillTest, ASummonNeverSplitsButItsNextLivesDoOnceEach) {
    Kill(AddStanding("zombie_fat_boss"));
    Run(1);
    const auto bloaters = Summons();
    ASSERT_EQ(bloaters.size(), 3u);
    // These were summoned themselves, so their deaths must bring no one new.
    for (const auto& bloater : bloaters) Kill(bloater);
    EXPECT_TRUE(Summons().empty());

    for (int life = 0; life < 2; ++life) {
        // Gives the bodies time to return to their pool, without which Reuse could not find this
        // one.
        Run(3);
        Reuse(bloaters[0]);
        // The former summon comes back as an ordinary zombie, at full size and able to split
        // again, once in each life.
        EXPECT_EQ(bloaters[0]->Object().LocalScale(), Vec3{1});
        Kill(bloaters[0]);
        Frames();
        EXPECT_EQ(Summons().size(), 2u);
        // Clears the field, so that the next life's count starts from nothing.
        for (const auto& summon : Summons()) Kill(summon);
    }
}

TEST_F(SkillTest, AMasksCloudOutlastsHisBodyAndBoostsEachZombieOnce) {
    const auto mask = AddStanding("zombie_mask");
    const auto early = AddStanding("zombie_walker", {0, 0, 2});
    Run(0.5f);
    EXPECT_FALSE(IsSpedUp(early));
    Kill(mask);
    Run(1);
    EXPECT_TRUE(IsSpedUp(early) && Shows(early, "poisonFx"));

    Run(2);
    ASSERT_FALSE(mask->Object().IsActive());
    // He stands as far from the cloud's centre as the late one below, who still gets boosted. His
    // own boost has ended and is not renewed, though the cloud is still there.
    EXPECT_FALSE(IsSpedUp(early));
    const auto late = AddStanding("zombie_walker", {0, 0, -2});
    Run(0.5f);
    Shot("skill_mask");
    EXPECT_TRUE(IsSpedUp(late));

    // About 5.5 seconds after the death the cloud must be gone, so a newcomer on the very spot
    // stays slow.
    Run(2);
    const auto tooLate = AddStanding("zombie_walker");
    Frames(2);
    EXPECT_FALSE(IsSpedUp(tooLate));
}

TEST_F(SkillTest, AMasksCloudBoostsACrowdThatLingersInItOnceEach) {
    const auto mask = AddStanding("zombie_mask");
    UnitList crowd;
    for (int i = 0; i < 40; ++i) {
        // Integer division makes five rows of eight, a quarter unit apart. The last one, i = 39,
        // falls in column 7 and row 4, at x 0.75 and z 0.5.
        crowd.push_back(AddStanding("zombie_walker", {i % 8 * 0.25f - 1, 0, i / 8 * 0.25f - 0.5f}));
    }
    Kill(mask);
    Run(1);
    EXPECT_TRUE(std::ranges::all_of(crowd, IsSpedUp));
    // Nobody has left the cloud, so a second boost to anyone would still show here.
    Run(2.5f);
    EXPECT_TRUE(std::ranges::none_of(crowd, IsSpedUp));
}

TEST_F(SkillTest, CloudsOutTogetherBoostOnlyThoseInsideThemOnceEach) {
    const auto left = AddStanding("zombie_mask", {-3, 0, 0});
    const auto right = AddStanding("zombie_mask", {3, 0, 0});
    const auto ahead = AddStanding("zombie_mask", {0, 0, 6});
    const auto inLeft = AddStanding("zombie_walker", {-3, 0, 1});
    const auto inRight = AddStanding("zombie_walker", {3, 0, -1});
    const auto nearRight = AddStanding("zombie_walker", {1.5f, 0, 0});
    // Stands 3 from the clouds on either side and 6 from the one ahead, outside them all until it
    // is moved below.
    const auto between = AddStanding("zombie_walker", {0, 0, 0});
    // Moves in every frame, so that a cloud seldom has the crowd to itself.
    AddZombie("zombie_walker", {0, 0, 20});
    Run(0.5f);
    for (const auto& mask : {left, right, ahead}) Kill(mask);
    Run(1);
    EXPECT_TRUE(IsSpedUp(inLeft) && IsSpedUp(inRight) && IsSpedUp(nearRight));
    EXPECT_FALSE(IsSpedUp(between));

    // Now about 1.1 from the cloud ahead, which has boosted no one in this test yet and must still
    // notice a late arrival.
    between->Object().SetPosition({0.5f, 0, 5});
    Frames(2);
    EXPECT_TRUE(IsSpedUp(between));
    Run(2.6f);
    EXPECT_TRUE(std::ranges::none_of(UnitList{inLeft, inRight, nearRight, between}, IsSpedUp));
}

TEST_F(SkillTest, AMedicHealsHimselfAndZombiesNearUntilHeReachesTheBase) {
    const auto turret = AddTurret("gatling_turret", 1, 0);
    // The walker near him is about 2.2 away, the far one about 9.2, so the reach of the heal has
    // to lie between.
    const auto medic = AddStanding("zombie_medic", {2, 0, -9});
    const auto near = AddStanding("zombie_walker", {4, 0, -10});
    const auto far = AddStanding("zombie_walker");
    // Every unit starts equally low, so that any healing shows, including healing that should not
    // reach the turret or the far zombie.
    for (const Ref<Unit>& unit : UnitList{turret, medic, near, far}) unit->SetHP(10);
    Run(3);
    Shot("skill_medic");
    EXPECT_GT(medic->GetHP(), 10);
    EXPECT_GT(near->GetHP(), 10);
    EXPECT_TRUE(Shows(medic, "healthFx"));
    EXPECT_EQ(far->GetHP(), 10);
    EXPECT_EQ(turret->GetHP(), 10);

    // With the turret gone nothing holds the medic up on his way to the base.
    Battle().DesSpawnTurret(turret);
    medic->isStopped = false;
    ASSERT_TRUE(RunUntil([&] { return !medic->Object().IsActive(); }, 5));
    // A heal already given may still be running, and has to end before the health is reset and
    // watched.
    Run(2.5f);
    near->SetHP(10);
    Run(3);
    EXPECT_EQ(near->GetHP(), 10);
}

TEST_F(SkillTest, OfTwoMedicsPulsingTogetherTheLongerHealLasts) {
    // Either one may pulse first within the step.
    for (const auto& [first, second] : {std::pair{5.0f, 2.0f}, std::pair{2.0f, 5.0f}}) {
        // Spawned in one frame, so that their pulses fall in the same step.
        const auto spawn = [](std::string_view name, Vec3 at) {
            const Ref<UnitCreep> zombie = Battle().SpawnCreep(name, 1);
            zombie->Object().SetPosition(at);
            zombie->isStopped = true;
            return zombie;
        };
        const auto left = spawn("zombie_medic", {0, 0, 0});
        const auto right = spawn("zombie_medic", {1, 0, 0});
        const auto between = spawn("zombie_walker", {0.5f, 0, 0.5f});
        // Set before any frame runs, so that the first pulse already uses these durations.
        left->SkillActive.As<Zombie_medic_skill>()->effectDuration = first;
        right->SkillActive.As<Zombie_medic_skill>()->effectDuration = second;
        Run(0.7f);
        const auto heals = EffectApplier::GetEffectAppliedOnTarget(between, EffectType::Health);
        // The two heals must merge into one effect that keeps the longer duration, 5, whichever
        // came first.
        ASSERT_EQ(heals.size(), 1u);
        EXPECT_EQ(heals[0]->duration, 5) << first << " then " << second;
        for (const Ref<UnitCreep>& zombie : {left, right, between}) {
            ObjectPoolManager::Unspawn(zombie->Object());
        }
        Frames(1);
    }
}

TEST_F(SkillTest, OnlyAMonstersFirstBlowSpeedsHimUp) {
    const auto turret = AddTurret("gatling_turret", 1, 0);
    // Enough health to stay standing under the monster's blows for the whole test.
    turret->UnitStat().SetMaxHP(100'000);
    turret->SetHP(100'000);
    const auto monster = AddZombie("zombie_monster", {0, 0, 5});
    ASSERT_TRUE(RunUntil([&] { return IsSpedUp(monster); }, 20));
    EXPECT_LT(turret->GetHP(), 100'000);
    EXPECT_TRUE(Shows(monster, "speedBoostFx"));
    // If later blows renewed the boost, it would still be running after these 11 seconds.
    Run(11);
    EXPECT_FALSE(IsSpedUp(monster));
}

TEST_F(SkillTest, SoldiersBluntOnlyGatlingFireAndShowTheirShieldAfterAHit) {
    const auto gatling = AddTurret("gatling_turret", 1, 0);
    const auto canon = AddTurret("canon_turret", 1, 0);
    const auto soldier = AddStanding("zombie_soldier");
    const auto general = AddStanding("zombie_soldier_boss", {0, 0, 6});
    EXPECT_FALSE(Shows(soldier, "fx_shield_blue"));

    // Of 21 the soldier takes 11 and his boss 13, but only from the gatling. A canon, or a hit
    // without any dealer, does the full 21.
    EXPECT_EQ(DamageTaken(soldier, gatling), 11);
    EXPECT_EQ(DamageTaken(general, gatling), 13);
    EXPECT_EQ(DamageTaken(soldier, canon), 21);
    EXPECT_EQ(DamageTaken(soldier, {}), 21);
    // The shield must still show 0.8 seconds after the hits and be gone at 1.2.
    Run(0.8f);
    Shot("skill_soldier");
    EXPECT_TRUE(Shows(soldier, "fx_shield_blue"));
    Run(0.4f);
    EXPECT_FALSE(Shows(soldier, "fx_shield_blue"));
}

TEST_F(SkillTest, AShieldLeavesWithItsSoldierHoweverHeGoes) {
    const auto soldier = AddStanding("zombie_soldier");
    DamageTaken(soldier, {});
    Frames();
    // Sent back while the shield is still up, so the next life would show it if it were not taken
    // off.
    ObjectPoolManager::Unspawn(soldier->Object());
    Reuse(soldier);
    EXPECT_FALSE(Shows(soldier, "fx_shield_blue"));

    // Destroyed for good this time, not returned to the pool, and the shield may go with him. Each
    // of the next four soldiers must still get a working one.
    DestroyNow(Ref(soldier->Object()));
    for (int i = 0; i < 4; ++i) {
        const auto next = AddStanding("zombie_soldier");
        DamageTaken(next, {});
        Frames();
        EXPECT_TRUE(Shows(next, "fx_shield_blue"));
    }
}

TEST_F(SkillTest, ABrokenAssetSaysWhereAndWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "kind"},
        {"kind wizard", "wizard"},
        {"kind medic\nboostRange 3", "boostRange"},
        {"kind fat\nnumSpawn 1e9", "whole number"},
        {"kind mask\nDuration -1", "from 0"},
        {"kind mask\npersistence yes", "true or false"},
        {"kind soldier\ndecreaseDamageUnitNames Laser", "Laser"},
    };
    // The message has to name both the asset and the faulty word or the rule it breaks.
    for (const auto& [text, problem] : cases) {
        const std::string source = text;
        EXPECT_THAT([&] { ReadSkill(source, "zombie_x"); },
                    testing::ThrowsMessage<ResourceError>(testing::AllOf(
                        testing::HasSubstr("zombie_x"), testing::HasSubstr(problem))));
    }

    // Asks twice, but the failure may be reported only once, so the second request must not repeat
    // it.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(AbilityManager::Instance()->GetSkill("Models/Zombie/zombie_rat"));
    }
    EXPECT_EQ(TakeFailures(), 1);
    EXPECT_FALSE(GetSkill(*AddZombie()->Properties().ConfigCreep()));
}

}  // namespace
}  // namespace test
