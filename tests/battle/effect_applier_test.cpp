/*
 * Checks how effects tick, restart, change stats and end on a zombie with 1000 hit points. An
 * application hands back the shared effect that the zombie carries, so a test can keep it and read
 * its time left, value or visual after frames have run. The applied effects are also kept in the
 * static registry effectsApplied, which must let go of a unit that dies, is destroyed or is reset.
 */
#include "battle/effects/effect_applier.h"

#include "battle/battle_test.h"
#include "engine/core/time.h"

namespace {

using namespace game;
using engine::Ref;

class EffectApplierTest : public test::BattleTest {
protected:
    EffectApplierTest() {
        zombie->SetMaxHP(1000);
        zombie->SetHP(1000);
    }

    Ref<Unit> zombie = AddZombie("zombie_walker", {0, 0, 10});
};

TEST_F(EffectApplierTest, ABurnTicksAtOnceAndThenEverySecond) {
    const SharedEffect burn = EffectApplier::ApplyBurn(zombie, 20, 3);
    // Taken while the burn is running, to see the visual switched off after its end.
    const auto flames = burn->ObjFx;
    int completions = 0;
    burn->OnComplete.Add(nullptr, [&] { ++completions; });
    Frames();
    EXPECT_EQ(zombie->GetHP(), 980);
    EXPECT_TRUE(flames->IsActive());
    Run(3.2f);
    // One tick at once and one after each of the 3 seconds makes four: 1000 - 4 * 20 = 920.
    EXPECT_EQ(zombie->GetHP(), 920);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(flames->IsActive());
    // The finished burn is still held here, so its address cannot be reused and the comparison
    // proves that a new effect was made.
    EXPECT_NE(EffectApplier::ApplyBurn(zombie, 20, 3), burn);
}

TEST_F(EffectApplierTest, OnlyALongerApplicationRestartsAndTheFirstValueStays) {
    const SharedEffect poison = EffectApplier::ApplyPoison(zombie, 20, 3);
    Run(1);
    // The new length is compared with the full duration and not with the time left. Another 3
    // seconds are not longer than the first 3, so the poison stays at about 2; the 5 seconds below
    // do restart it.
    EXPECT_EQ(EffectApplier::ApplyPoison(zombie, 99, 3), poison);
    EXPECT_NEAR(poison->Remaining(), 2, 0.05f);
    EffectApplier::ApplyPoison(zombie, 99, 5);
    EXPECT_EQ(poison->Remaining(), 5);
    EXPECT_EQ(poison->value, 20);
    EXPECT_EQ(zombie->Effects.size(), 1u);
}

TEST_F(EffectApplierTest, EachEffectRaisesTheTurnEventsEveryFrameForWhoeverListensByThen) {
    EffectApplier::ApplyBurn(zombie, 1, 9);
    Run(0.5f);
    // Ticks at once, and is counted down before the burn.
    const SharedEffect poison = EffectApplier::ApplyPoison(zombie, 1, 9);
    int turns = 0;
    poison->OnActiveInterval.Add(nullptr, [&] {
        // The listener is added once, in the middle of the poison's own countdown. In that frame
        // it hears just the burn, which comes later; in the next it hears both effects, so 1 + 2 =
        // 3.
        if (!zombie->OnUnitTurn) zombie->OnUnitTurn.Add(nullptr, [&] { ++turns; });
    });
    Frames();
    EXPECT_EQ(turns, 1);
    Frames();
    EXPECT_EQ(turns, 3);
}

TEST_F(EffectApplierTest, AFrozenZombieStandsAndThenWalksOn) {
    EffectApplier::ApplyFreeze(zombie, 1);
    const float z = zombie->Position().z;
    Run(0.9f);
    // Compared exactly, because a frozen zombie must not move at all. Walking on lowers z.
    EXPECT_EQ(zombie->Position().z, z);
    Run(1);
    EXPECT_LT(zombie->Position().z, z - 0.5f);
}

TEST_F(EffectApplierTest, TheLowerSpeedDeltaWins) {
    struct Case {
        float percent, length, speed, duration, remaining;
    };
    zombie->UnitStat().moveSpeed = 10;
    // No frame runs between the rows, so the times are exact. 30% of 10 adds 3. The 40% boost
    // loses with its longer time as well. An equal boost of 6 seconds restarts the effect, while
    // one of 2 sets the time left to 2 and keeps the duration of 6. The weaker 20% takes over with
    // its own single second.
    for (const Case& boost : std::initializer_list<Case>{{30, 4, 13, 4, 4},
                                                         {40, 9, 13, 4, 4},
                                                         {30, 6, 13, 6, 6},
                                                         {30, 2, 13, 6, 2},
                                                         {20, 1, 12, 1, 1}}) {
        const SharedEffect effect = EffectApplier::ApplySpeed(zombie, boost.percent, boost.length);
        EXPECT_EQ(zombie->GetMoveSpeed(), boost.speed);
        EXPECT_EQ(effect->duration, boost.duration);
        EXPECT_EQ(effect->Remaining(), boost.remaining);
    }
    EffectApplier::ApplySlow(zombie, 300, 1);
    // A slow of 300% would take off 30, but the speed stops at 0. Passing true gives the speed
    // without effects.
    EXPECT_EQ(zombie->GetMoveSpeed(), 0);
    EXPECT_EQ(zombie->GetMoveSpeed(true), 10);
}

TEST_F(EffectApplierTest, AUnitSeesTheDeltasOfItsEffectsChangeAtOnce) {
    zombie->UnitStat().moveSpeed = 10;
    zombie->UnitStat().attackRadius = 2;
    const auto modify = std::make_shared<Effect>(zombie);
    modify->duration = 9;
    // Never applied to the zombie; it just carries the deltas that ApplyStats adds with false and
    // takes off with true.
    Effect more(zombie);
    more.ChangeDeltas([](Stats& deltas) {
        deltas.moveSpeed = 3;
        deltas.critChance = 5;
    });
    EffectApplier::ApplyModifyStats(zombie, modify);
    EXPECT_EQ(zombie->GetMoveSpeed(), 10);
    modify->ApplyStats(more, false);
    EXPECT_EQ(zombie->GetMoveSpeed(), 13);
    EXPECT_EQ(zombie->GetCritChance(), zombie->GetCritChance(true) + 5);
    modify->ApplyStats(more, true);
    EXPECT_EQ(zombie->GetMoveSpeed(), 10);
    // The effect is already on the zombie, and no frame runs before the radius reads 2 + 1.5 =
    // 3.5.
    modify->ChangeDeltas([](Stats& deltas) { deltas.attackRadius = 1.5f; });
    EXPECT_EQ(zombie->GetAtkRadius(), 3.5f);
    EffectApplier::RemoveModifyStats(zombie, modify->Deltas());
    EXPECT_EQ(zombie->GetAtkRadius(), 2);
}

TEST_F(EffectApplierTest, AnAttackSpeedBoostIgnoresASecondAndEndsAtZero) {
    EffectApplier::ApplyATKSpeed(zombie, 50, 1);
    // Ignored although it is stronger and longer: the bonus stays at 50 / 100 = 0.5 and ends after
    // the first second.
    EffectApplier::ApplyATKSpeed(zombie, 80, 9);
    EXPECT_EQ(zombie->UnitStat().BonusSpeedEffect, 0.5f);
    Run(1.1f);
    EXPECT_EQ(zombie->UnitStat().BonusSpeedEffect, 0);
}

TEST_F(EffectApplierTest, TheRegistryKeepsNoDeadOrDestroyedUnit) {
    const Ref<Unit> other = AddZombie();
    EffectApplier::ApplyFreeze(other, 9);
    EffectApplier::ApplyFreeze(zombie, 9);
    // The first tick exceeds the 1000 hit points, so this zombie dies of the burn while it is also
    // frozen. The other one is destroyed without dying, and both ways must clear the registry.
    EffectApplier::ApplyBurn(zombie, 5000, 9);
    Frames();
    ASSERT_TRUE(zombie->IsDestroyed());
    EXPECT_FALSE(EffectApplier::ApplyPoison(zombie, 1, 9));
    engine::DestroyNow(other->Object());
    EXPECT_TRUE(EffectApplier::effectsApplied.Empty());
}

TEST_F(EffectApplierTest, ANewLifeShedsTheOldEffectsAndTheirVisuals) {
    const auto ownParts = zombie->Object().ChildCount();
    EffectApplier::ApplyBurn(zombie, 1, 9);
    EffectApplier::ApplyFreeze(zombie, 9);
    EffectApplier::ApplySpeed(zombie, 30, 9);
    EffectApplier::ApplyATKSpeed(zombie, 30, 9);
    // Each of the four effects hangs one visual on the zombie as a child object.
    ASSERT_EQ(zombie->Object().ChildCount(), ownParts + 4);
    zombie->Reset();
    EXPECT_TRUE(zombie->Effects.empty());
    EXPECT_TRUE(EffectApplier::effectsApplied.Empty());
    EXPECT_EQ(zombie->Object().ChildCount(), ownParts);
}

TEST_F(EffectApplierTest, TimeLeftOutlastsChangesOfTheListAndIsSharedByItsCarriers) {
    const std::vector<SharedEffect> held{
        EffectApplier::ApplyBurn(zombie, 1, 9),      EffectApplier::ApplyPoison(zombie, 1, 8),
        EffectApplier::ApplyHealth(zombie, 1, 7),    EffectApplier::ApplySpeed(zombie, 30, 6),
        EffectApplier::ApplyATKSpeed(zombie, 30, 5), EffectApplier::ApplyFreeze(zombie, 4)};
    Run(1);
    std::vector<double> left;
    for (const SharedEffect& effect : held) left.push_back(effect->Remaining());
    // The durations fall from 9 to 4, so after one second effect i has 8 - i left.
    for (std::size_t i = 0; i < held.size(); ++i) EXPECT_NEAR(left[i], 8 - double(i), 0.05) << i;
    EXPECT_TRUE(zombie->IsStunned());
    // Taking the first off moves the rest up without a change of their time left.
    EffectApplier::RemoveTargetEffect(zombie, *held[0]);
    // No frame has passed since the times were noted, so they must match exactly. The freeze, last
    // in the list, must go on stunning from its new place.
    for (std::size_t i = 1; i < held.size(); ++i) EXPECT_EQ(held[i]->Remaining(), left[i]) << i;
    EXPECT_TRUE(zombie->IsStunned());
    Run(1);
    for (std::size_t i = 1; i < held.size(); ++i)
        EXPECT_NEAR(held[i]->Remaining(), left[i] - 1, 0.05);
    // Off the unit, the burn is no longer counted down, although the test still holds it.
    EXPECT_NEAR(held[0]->Remaining(), left[0], 0.05);

    // Two carriers count one effect down twice.
    const Ref<Unit> other = AddZombie("zombie_walker", {2, 0, 10});
    const auto shared = std::make_shared<Effect>(zombie);
    shared->duration = 5;
    EffectApplier::ApplyModifyStats(zombie, shared);
    EffectApplier::ApplyModifyStats(other, shared);
    const double before = shared->Remaining();
    Frames();
    EXPECT_NEAR(before - shared->Remaining(), 2 * engine::Time::Delta(), 1e-6);
}

}  // namespace
