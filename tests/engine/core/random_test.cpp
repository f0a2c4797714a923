/*
 * Checks that a seed repeats its numbers, that cosmetic draws take none of them, and that draws
 * stay in range.
 */
#include "engine/core/random.h"

#include <climits>
#include <set>
#include <vector>

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Random, OneSeedGivesOneBattleWhateverIsDrawnForShow) {
    SeedRandom(7);
    const auto first = Random().Bits();
    SeedRandom(7);
    EXPECT_NE(CosmeticRandom().Bits(), first);
    EXPECT_EQ(Random().Bits(), first);
    SeedRandom(8);
    EXPECT_NE(Random().Bits(), first);
}

TEST(Random, AGeneratorKeptAcrossRunsDrawsTheRunsNumbers) {
    RunRandom kept;
    std::vector<std::uint64_t> runs[2];
    for (std::vector<std::uint64_t>& draws : runs) {
        SeedRandom(7);
        // A copy of the run's generator, moved on by one draw to match the one that `kept` takes
        // when it forks.
        RandomGenerator rules = Random();
        rules.Bits();
        for (int i = 0; i < 3; ++i) draws.push_back(kept.Get().Bits());
        // Forking took the run's first draw, and its own draws take none of the rest.
        EXPECT_EQ(Random().Bits(), rules.Bits());
    }
    EXPECT_EQ(runs[0], runs[1]);
    SeedRandom(8);
    // The same kept object notices the new seed and forks again.
    EXPECT_NE(kept.Get().Bits(), runs[0][0]);
}

TEST(Random, DrawsStayWithinTheirRanges) {
    RandomGenerator random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // The upper bound is excluded, so 2 must never turn up.
        seen.insert(random.Range(-1, 2));
        ASSERT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
        ASSERT_LT(random.Value(), 1);
        ASSERT_NEAR(Length(random.OnUnitSphere()), 1, 1e-5f);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its bound back.
    EXPECT_EQ(random.Range(5, 5), 5);
}

}  // namespace
}  // namespace engine
