/*
 * Puts pooled special abilities beside zombies that stand still, lets the game run for set times,
 * and checks hit points lost, effects applied, and whether an ability stops or goes away on time.
 * Abilities are armed through Setup, or Load for the barrage, after they are placed, and damage is
 * read as the gap between maximum and current hit points. The second fixture needs no battle: it
 * follows a thrown object along its path and counts how often its landing callback runs.
 */
#include "battle/battle_test.h"
#include "battle/effects/effect_applier.h"
#include "engine/core/time.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "foundation/pool/object_pool_manager.h"
#include "foundation/sound/audio_manager.h"
#include "pipe_board/specials/arc_throw.h"
#include "pipe_board/specials/pipe_car_ability.h"
#include "pipe_board/specials/pipe_fire_ability.h"
#include "pipe_board/specials/pipe_mine_ability.h"
#include "pipe_board/specials/pipe_poison_ability.h"
#include "pipe_board/specials/pipe_shoot_zone_ability.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class SpecialEffectsTest : public BattleTest {
protected:
    // 1000 hit points outlast the largest hit here, 70, so a loss can be read as an exact number,
    // and a second hit would show up as a double loss.
    Ref<UnitCreep> AddStandingZombie(Vec3 at) {
        const Ref<UnitCreep> zombie = AddZombie("zombie_walker", at);
        zombie->isStopped = true;
        zombie->SetMaxHP(1000);
        zombie->SetHP(1000);
        return zombie;
    }

    template <class Ability>
    static Ref<Ability> Place(const std::string& name, Vec3 at = {}) {
        return ObjectPoolManager::Spawn(LoadTemplate("Specials/" + name), at)->Get<Ability>();
    }

    // Holds only while the unit started full, as AddStandingZombie leaves it.
    static std::int64_t Lost(Ref<Unit> unit) { return unit->GetMaxHP() - unit->GetHP(); }
};

// The car covers 28 units in 2 seconds, so it is at z 0 after the first and reaches the zombie at
// z 3 in the second. A loss of exactly 70 shows that staying in contact over many frames counts as
// one hit.
TEST_F(SpecialEffectsTest, TheCarHitsEachZombieInItsWayOnceAndSparesTurrets) {
    const auto turret = AddTurret("gatling_turret", 1, 0);
    const auto inLane = AddStandingZombie({0.5f, 0, 3});
    const auto beside = AddStandingZombie({4, 0, 3});
    // Set before Setup, since the source is expected to be playing at this volume as soon as Setup
    // returns.
    AudioManager::instance->volumeSFX = 0.4f;

    const auto car = Place<PipeCarAbility>("car", {0, 0, -14});
    car->Setup(70);
    EXPECT_TRUE(car->Get<AudioSource>()->IsPlaying());
    EXPECT_FLOAT_EQ(car->Get<AudioSource>()->Volume(), 0.4f);
    TweenMoveZ(car->Object(), 14, 2).Eased(Ease::Linear);
    Run(1);
    Shot("special_car");
    Run(1);

    EXPECT_EQ(Lost(inLane), 70);
    EXPECT_EQ(Lost(beside), 0);
    EXPECT_TRUE(turret->IsFullHP());
}

// A tenth of a second is long enough for the direct hit but too short for a burn to tick, so the
// burnt zombie has lost exactly 7. The burn's own value is 3, half of 7 rounded down.
TEST_F(SpecialEffectsTest, FireHitsAndBurnsWhilePoisonOnlyPoisons) {
    const auto burnt = AddStandingZombie({0, 0, -3});
    const auto poisoned = AddStandingZombie({0, 0, 6});
    const auto fire = Place<PipeFireAbility>("fire_zone", {0, 0, -4});
    const auto poison = Place<PipePoisonAbility>("poison_zone", {0, 0, 5});
    fire->Setup(7, 2);
    poison->Setup(9, 4.5f);
    Run(0.1f);

    EXPECT_EQ(Lost(burnt), 7);
    EXPECT_EQ(Lost(poisoned), 0);
    const auto burns = EffectApplier::GetEffectAppliedOnTarget(burnt, EffectType::Burn);
    // The count is asserted, not just expected, because the next lines index the first element.
    ASSERT_EQ(burns.size(), 1u);
    EXPECT_EQ(burns[0]->value, 3);
    EXPECT_FLOAT_EQ(burns[0]->duration, 2.99f);
    const auto poisons = EffectApplier::GetEffectAppliedOnTarget(poisoned, EffectType::Poison);
    ASSERT_EQ(poisons.size(), 1u);
    EXPECT_EQ(poisons[0]->value, 9);

    Run(0.05f);
    Shot("special_splashes");
    Run(1.2f);
    Shot("special_zones");
}

TEST_F(SpecialEffectsTest, AZoneOpensInRealTimeAndBurnsOutInGameTime) {
    const auto fire = Place<PipeFireAbility>("fire_zone");
    fire->Setup(7, 2);
    EXPECT_FALSE(fire->lingeringEffect->IsActive());

    // With the scale at zero only real time passes. The lingering effect must still come on, while
    // the zone outlives its alive time because that is counted in game time.
    Time::SetScale(0);
    Run(fire->alive + 1);
    ASSERT_TRUE(fire);
    EXPECT_TRUE(fire->lingeringEffect->IsActive());

    Time::SetScale(1);
    Run(fire->alive + 0.1f);
    // The Ref itself turns false here, whereas the spent mine below can still be read through its
    // Ref. The next spawn must work all the same.
    EXPECT_FALSE(fire);
    EXPECT_TRUE(Place<PipeFireAbility>("fire_zone"));
}

TEST_F(SpecialEffectsTest, AMineGoesOffOnceAndLeavesNothingRunning) {
    const auto left = AddStandingZombie({0, 0, -1});
    const auto right = AddStandingZombie({0, 0, 1});
    const auto far = AddStandingZombie({0, 0, 4});
    const auto mine = Place<PipeMineAbility>("mine", {4, 0, 0});
    mine->Setup(60, 2);
    Run(1.5f);
    EXPECT_NEAR(mine->pointLight->intensity, 2.5f, 0.2f);
    Shot("special_mine");

    // Sweeps the mine from x 4 between the zombies at z -1 and 1, so two can set it off. Losing 60
    // apiece, not 120, shows a single blast.
    TweenMoveX(mine->Object(), -20, 1);
    ASSERT_TRUE(RunUntil([&] { return !mine->Object().IsActive(); }, 1));
    // Taken at the moment it goes off. If the move or the light's animation kept running on the
    // inactive object, these would differ after another 0.2 seconds.
    const Vec3 place = mine->Position();
    const float glow = mine->pointLight->intensity;
    Run(0.2f);
    Shot("special_mine_blast");

    EXPECT_EQ(Lost(left), 60);
    EXPECT_EQ(Lost(right), 60);
    EXPECT_EQ(Lost(far), 0);
    EXPECT_EQ(mine->Position(), place);
    EXPECT_EQ(mine->pointLight->intensity, glow);
}

TEST_F(SpecialEffectsTest, ABarrageHurtsOneIntervalLaterUnlessItsZoneIsSwitchedOff) {
    const auto inside = AddStandingZombie({0, 0, 3});
    const auto outside = AddStandingZombie({0, 0, 8});
    SceneObject& object = CreateObject("Barrage");
    auto& zone = object.Add<PipeShootZoneAbility>();
    // Loading before there is a collider must only log the message, so Load is called again once
    // the box exists.
    zone.Load(30);
    EXPECT_TRUE(Logged("Collider not found on the object."));

    object.Add<BoxCollider>(Vec3{4}).isTrigger = true;
    zone.Load(30);
    zone.NumShoot = 3;
    zone.projectile = CreateTemplate("Shell");
    zone.hitfx = LoadTemplate("Specials/explosion");
    Run(1.9f);
    EXPECT_EQ(Lost(inside), 0);
    Run(0.3f);
    EXPECT_EQ(Lost(inside), 30);
    EXPECT_EQ(Lost(outside), 0);

    // Only one of the three shots has landed by now. Switching the object off must cancel the
    // others, so the loss stays at 30 for two more seconds.
    object.SetActive(false);
    Run(2);
    EXPECT_EQ(Lost(inside), 30);
}

class ArcThrowTest : public EngineTest {
protected:
    // Allows 3 units of error, since a frame rarely falls exactly on the sampled moment.
    void ExpectAt(Vec2 place) {
        EXPECT_LT(Distance(thrown.Position(), {place, 0}), 3)
            << thrown.Position().x << ", " << thrown.Position().y;
    }

    ArcThrow& thrown = CreateObject("Grenade").Add<ArcThrow>();
    int landings = 0;
};

// One second is 1 / 1.414 = 0.707 of the duration, and 0.707 squared is 0.5, hence x 50. A
// straight line would be at y -150 there, so 11.6 is the arc's lift. The second run passes the
// end, and the callback must have run once.
TEST_F(ArcThrowTest, AnArcPeaksEarlyAndLandsOnItsTarget) {
    // Eased, it is half-way after a second.
    thrown.duration = std::sqrt(2.0f);
    thrown.MoveArcUI({0, 0}, {100, -300}, [this] { ++landings; });
    Run(1);
    ExpectAt({50, 11.6f});
    Run(1);
    ExpectAt({100, -300});
    EXPECT_EQ(landings, 1);
}

// The first arc ends at x 50, and three hops share the other 50, 16.7 wide, with tops at x 58.3,
// 75 and 91.7. They rise 60, 30 and 20 above the target's height, which is 60 divided by 1, 2 and
// 3. The tops are sampled at frames 70, 90 and 110.
TEST_F(ArcThrowTest, HopsShrinkFromHalfWayToTheTarget) {
    thrown.ArcThenBounceToTarget({0, 0}, {100, -300}, 3, [this] { ++landings; });
    Frames(70);
    for (const Vec2& top : {Vec2{58.3f, -240}, Vec2{75, -270}, Vec2{91.7f, -280}}) {
        ExpectAt(top);
        EXPECT_EQ(landings, 0);
        Frames(20);
    }
    ExpectAt({100, -300});
    EXPECT_EQ(landings, 1);

    // With no hops the throw stops half-way, at x 50, and still reports its landing.
    thrown.ArcThenBounceToTarget({0, 0}, {100, -300}, 0, [this] { ++landings; });
    Run(1.1f);
    ExpectAt({50, -300});
    EXPECT_EQ(landings, 2);
}

}  // namespace
}  // namespace test
