/*
 * Exercises a pool manager that hands out copies of a template, takes them back at once or after a
 * delay, and destroys objects that no pool made. The fixture supplies one manager and one
 * template; the tests spawn and release copies, move time on with Run and inspect the pool's
 * active and inactive lists. Copies leave the inactive list oldest first and come back at its end,
 * so a test that wants a certain copy again spawns until it comes round. A timed release has two
 * steps: the copy is deactivated, and about a second later it is free for reuse.
 */
#include "engine/core/time.h"
#include "foundation/pool/auto_unspawn.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::SceneObject;

struct PoolTest : test::EngineTest {
    // This is spark's pool as long as spark is spawned before any other template, since pools are
    // listed in the order of first use.
    Pool& TheOnlyPool() { return manager.PoolList().at(0); }
    // With the default of -1 the copy stays out until it is released by hand; a positive value is
    // the number of seconds until a timed release.
    auto Spawn(float activeDuration = -1) {
        return ObjectPoolManager::Spawn(spark, activeDuration);
    }

    ObjectPoolManager& manager = engine::CreateObject("Pools").Add<ObjectPoolManager>();
    SceneObject& spark = engine::CreateTemplate("Spark");
};

TEST_F(PoolTest, HandsOutTheCopiesMadeAheadAndThenTheOldestRelease) {
    const auto first = Spawn();
    // One copy is out and one more was made ahead.
    EXPECT_EQ(TheOnlyPool().GetTotalObjectCount(), 2);
    ObjectPoolManager::Unspawn(first);
    // The repeated release must change nothing. If the copy were listed twice, two later spawns
    // would hand out the same object.
    ObjectPoolManager::Unspawn(first);
    EXPECT_FALSE(first->IsActive());
    // The inactive list now holds the spare and then first. Three spawns give the spare, first and
    // a newly made copy, which takes the total from 2 to 3.
    EXPECT_NE(Spawn(), first);
    EXPECT_EQ(Spawn(), first);
    EXPECT_NE(Spawn(), first);
    EXPECT_EQ(TheOnlyPool().GetTotalObjectCount(), 3);
}

TEST_F(PoolTest, ATimedReleaseDeactivatesThenFreesAndWaitsWhilePaused) {
    const auto copy = Spawn(2);
    engine::Time::SetScale(0);
    // With a time scale of 0 these five seconds don't count towards the duration of 2. Afterwards
    // 1.9 seconds are too few, and 0.2 more pass the mark.
    Run(5);
    engine::Time::SetScale(1);
    Run(1.9f);
    EXPECT_TRUE(copy->IsActive());
    Run(0.2f);
    EXPECT_FALSE(copy->IsActive());
    // Between the two steps the copy has no parent; once free, it sits under the manager again.
    EXPECT_FALSE(copy->Parent());
    Run(1);
    EXPECT_EQ(copy->Parent(), &manager.Object());
}

TEST_F(PoolTest, AReleaseNeverTakesTheObjectFromItsNextUser) {
    // The copy's own release is due after 1 second. A return at 0.2 comes before it, and one at
    // 1.5 falls between deactivation and freeing. Either way, what is left of the old release must
    // not touch the copy once it is spawned again.
    for (const float returnedAfter : {0.2f, 1.5f}) {
        const auto copy = Spawn(1);
        Run(returnedAfter);
        ObjectPoolManager::Unspawn(copy);
        while (Spawn() != copy) continue;
        Run(3);
        EXPECT_TRUE(copy->IsActive()) << returnedAfter;
    }
}

TEST_F(PoolTest, ADelayOfNothingDeactivatesAtOnceAndFreesASecondLater) {
    const auto copy = Spawn();
    // A delay of 0 still takes the timed path, so the copy stays in the active list for a second.
    // Without a delay argument it can be reused immediately.
    ObjectPoolManager::Unspawn(copy, 0);
    EXPECT_FALSE(copy->IsActive());
    EXPECT_EQ(TheOnlyPool().ActiveList().size(), 1u);
    Run(0.9f);
    // The one entry is the copy made ahead, not the one just released.
    EXPECT_EQ(TheOnlyPool().InactiveList().size(), 1u);
    Run(0.2f);
    EXPECT_TRUE(TheOnlyPool().ActiveList().empty());
    EXPECT_EQ(TheOnlyPool().InactiveList().back(), copy);
}

TEST_F(PoolTest, ACopyUnderAParentStandsAtItsOriginWhereverItWasBefore) {
    spark.SetLocalScale(3);
    SceneObject& turret = engine::CreateObject("Turret", {5, 0, 2});
    turret.SetRotation(engine::Euler(0, 90, 0));
    turret.SetLocalScale(2);
    const auto first = ObjectPoolManager::Spawn(spark, engine::Vec3{9, 9, 9});
    const auto second = ObjectPoolManager::Spawn(spark, engine::Vec3{-9, 0, 0});

    // Both earlier copies are still out, so this one is newly made and has the template's local
    // scale of 3.
    const auto made = ObjectPoolManager::Spawn(spark, turret);
    EXPECT_EQ(made->Parent(), &turret);
    EXPECT_EQ(made->LocalPosition(), engine::Vec3{0});
    EXPECT_EQ(made->LocalScale(), engine::Vec3{3});

    ObjectPoolManager::Unspawn(first);
    // With false as the last argument the copy keeps its world scale of 3 and its world rotation,
    // although the turret is scaled by 2 and turned by 90 degrees. Its position still goes to the
    // turret's origin.
    const auto kept = ObjectPoolManager::Spawn(spark, turret, -1, false);
    EXPECT_EQ(kept, first);
    EXPECT_EQ(kept->LocalPosition(), engine::Vec3{0});
    EXPECT_LT(glm::distance(kept->WorldScale(), engine::Vec3{3}), 1e-5f);
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(kept->Rotation(), engine::NoRotation)), 1, 1e-5f);

    ObjectPoolManager::Unspawn(second);
    EXPECT_EQ(ObjectPoolManager::Spawn(spark, turret)->LocalScale(), engine::Vec3{1});
}

TEST_F(PoolTest, ForgetsDestroyedCopiesAndDestroysStrangers) {
    engine::DestroyNow(Spawn(1));
    engine::DestroyNow(manager.Object().Child(0));
    EXPECT_EQ(TheOnlyPool().GetTotalObjectCount(), 0);
    EXPECT_TRUE(TheOnlyPool().InactiveList().empty() && TheOnlyPool().ActiveList().empty());
    EXPECT_TRUE(Spawn()->IsActive());
    // Goes past the 1 second duration of the destroyed copy, so its release comes due with the
    // object gone.
    Run(3);

    const engine::Ref<SceneObject> stranger = engine::CreateObject("Stranger");
    ObjectPoolManager::Unspawn(stranger);
    EXPECT_FALSE(stranger);
}

TEST_F(PoolTest, EachCopyGoesBackToThePoolThatMadeItAndNothingTakesADeadCopysPlace) {
    SceneObject& smoke = engine::CreateTemplate("Smoke");
    const auto sparkCopy = Spawn();
    const auto smokeCopy = ObjectPoolManager::Spawn(smoke);
    ObjectPoolManager::Unspawn(smokeCopy);
    ObjectPoolManager::Unspawn(sparkCopy);
    EXPECT_EQ(TheOnlyPool().InactiveList().back(), sparkCopy);
    EXPECT_EQ(manager.PoolList().at(1).InactiveList().back(), smokeCopy);

    // The next object made takes the slot that a dead copy leaves.
    const auto dead = Spawn();
    const std::uint32_t slot = dead.Id().index;
    engine::DestroyNow(dead);
    const engine::Ref<SceneObject> stranger = engine::CreateObject("Stranger");
    // The rest of the test depends on this: the stranger has the dead copy's index, so a pool that
    // compared the index alone would take it for its own.
    ASSERT_EQ(stranger.Id().index, slot);
    ObjectPoolManager::Unspawn(stranger);
    EXPECT_FALSE(stranger);
}

TEST_F(PoolTest, AutoUnspawnStartsAfreshWithEachSpawn) {
    // Has to be on the template before the first spawn, because the copies are made from it then.
    spark.Add<AutoUnspawn>();
    const auto copy = Spawn();
    Run(0.8f);
    ObjectPoolManager::Unspawn(copy);
    while (Spawn() != copy) continue;
    // By now 1.6 seconds have passed since the first spawn but 0.8 since the second, so the copy
    // is still out. Another 0.3 makes 1.1 and ends its time.
    Run(0.8f);
    EXPECT_TRUE(copy->IsActive());
    Run(0.3f);
    EXPECT_FALSE(copy->IsActive());
}

TEST_F(PoolTest, ASceneWithoutAPoolManagerWarnsAndHandsOutNothing) {
    EXPECT_FALSE(ObjectPoolManager::Spawn(engine::Template{}));
    EXPECT_TRUE(Logged("NullReferenceException: obj unspecified"));
    // The fixture's manager reference dangles from here on, so nothing below may use it.
    engine::DestroyNow(manager.Object());
    EXPECT_FALSE(Spawn());
    EXPECT_FALSE(ObjectPoolManager::Spawn(spark, spark));
    EXPECT_TRUE(Logged("Phai add san object nay vao scene ObjectPoolManager"));
}

}  // namespace
}  // namespace game
