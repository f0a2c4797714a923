/*
 * Checks the arithmetic that places bosses, armies, mines, cars and rocket targets, mostly as
 * plain functions from numbers to points. Rows are compared by their x values through Xs, and
 * counts of zero and below are among the cases. The rocket's target is drawn at random, so the
 * generator is seeded first.
 */
#include "showcase/bench_patterns.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "showcase/cpi_items.h"

namespace test {
namespace {

using namespace game;
using engine::Vec3;
using testing::ElementsAre;
using testing::ElementsAreArray;

std::vector<float> Xs(const std::vector<Vec3>& points) {
    std::vector<float> xs;
    for (const Vec3& point : points) xs.push_back(point.x);
    return xs;
}

TEST(BenchPatterns, BossLinesAreCentredAndNeverEmpty) {
    // Neighbours stand 4 apart around 0, so two bosses stand at -2 and 2. A count below 1 still
    // gives one boss in the middle.
    const struct {
        int count;
        std::vector<float> xs;
    } cases[] = {{3, {-4, 0, 4}}, {1, {0}}, {0, {0}}, {-2, {0}}, {2, {-2, 2}}};
    for (const auto& [count, xs] : cases) {
        EXPECT_THAT(Xs(BossLineOffsets(count)), ElementsAreArray(xs)) << count;
    }
}

TEST(BenchPatterns, AnArmySpansItsGridAndEachRowMarchesFurther) {
    const std::vector<ArmyPlace> army = ArmyPlaces(5, 5);
    ASSERT_EQ(army.size(), 25u);
    // From corner to corner x and z run over 12 units, and the march grows by the same 12, from 30
    // to 42.
    EXPECT_EQ(army.front().offset, Vec3(-6, 0, -6));
    EXPECT_EQ(army.back().offset, Vec3(6, 0, 6));
    EXPECT_EQ(army.front().march, 30);
    EXPECT_EQ(army.back().march, 42);
    EXPECT_TRUE(ArmyPlaces(0, 5).empty());
    EXPECT_TRUE(ArmyPlaces(5, 0).empty());
}

TEST(BenchPatterns, TheTierWrapsAfterThree) {
    EXPECT_EQ(NextTier(1), 2);
    EXPECT_EQ(NextTier(2), 3);
    EXPECT_EQ(NextTier(3), 1);
}

TEST(ShowcaseItems, MinesStandEvenlyInARowInFrontOfTheBase) {
    const Vec3 base{1, 0, -12};
    // A width of 12 for five mines makes four gaps of 3 around x = 1, and z lies 8 in front of the
    // base: -12 + 8 = -4. A single mine has no gap and stands in the middle.
    EXPECT_THAT(Xs(MineDropPoints(base, 5, 12, 20)), ElementsAre(-5, -2, 1, 4, 7));
    for (const Vec3& point : MineDropPoints(base, 5, 12, 20)) {
        EXPECT_EQ(point.y, 20);
        EXPECT_EQ(point.z, -4);
    }
    EXPECT_THAT(Xs(MineDropPoints(base, 1, 12, 20)), ElementsAre(1));
    EXPECT_TRUE(MineDropPoints(base, 0, 12, 20).empty());
    EXPECT_TRUE(MineDropPoints(base, -1, 12, 20).empty());
}

TEST(ShowcaseItems, CarsDriveInARowAroundTheirCentre) {
    EXPECT_THAT(Xs(CarStarts(3, 0, -14, 3, 3)), ElementsAre(0, 3, 6));
    EXPECT_THAT(Xs(CarStarts(3, 0, -14, 1, 3)), ElementsAre(3));
    EXPECT_EQ(CarStarts(3, 0.5f, -14, 1, 3).front(), Vec3(3, 0.5f, -14));
}

TEST(ShowcaseItems, TheRocketsBlastLandsWithinItsSpreadOfTheCell) {
    // A fixed seed gives the same 200 draws in each run.
    engine::SeedRandom(7);
    for (int i = 0; i < 200; ++i) {
        const Vec3 target = JitteredTarget({5, 0, 10}, 3);
        EXPECT_GE(target.x, 2);
        EXPECT_LE(target.x, 8);
        EXPECT_GE(target.z, 7);
        EXPECT_LE(target.z, 13);
        EXPECT_EQ(target.y, 0);
    }
}

}  // namespace
}  // namespace test
