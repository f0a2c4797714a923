/*
 * Tests weighted drawing from its look-up in running sums up to the picker that uses it, and
 * drawing from a set of integer ranges. The picker takes items with weights, refuses those without
 * a positive weight, and throws when asked to draw while empty. Random results are checked by wide
 * statistical margins or by comparing two pickers with the same seed.
 */
#include "foundation/helpers/random_selection.h"
#include "foundation/helpers/weighted_random_util.h"
#include "support/engine_test.h"

namespace game {
namespace {

using WeightedRandomTest = test::EngineTest;

TEST_F(WeightedRandomTest, ADrawOnABoundaryBelongsToTheEarlierItem) {
    const float sums[] = {1, 4, 6};
    // The sums stand for weights 1, 3 and 2. The result is the first item whose sum is not below
    // the draw, so 1 gives item 0, 1.01 gives item 1 and 4 still gives item 1.
    const std::pair<float, std::size_t> cases[] = {{0, 0}, {1, 0}, {1.01f, 1}, {4, 1}, {6, 2}};
    for (const auto& [draw, index] : cases) EXPECT_EQ(FindCumulativeWeight(sums, draw), index);
}

TEST_F(WeightedRandomTest, DrawsByWeightAndRefusesWeightlessItems) {
    WeightedRandomUtil<> picker(
        std::vector<ItemWeightRandom>{{"never", 1, 0}, {"rare", 1, 1}, {"common", 1, 3}});
    EXPECT_TRUE(Logged("Weight must higher than 0"));
    std::map<std::string, int> draws;
    for (int i = 0; i < 4000; ++i) ++draws[picker.GetRandomItem().item];
    EXPECT_EQ(draws["never"], 0);
    // Weights 1 and 3 give the common item three draws in four, 3000 of 4000. The standard
    // deviation is about 27, so a margin of 200 hardly ever fails by chance.
    EXPECT_NEAR(draws["common"], 3000, 200);
    picker.Clear();
    EXPECT_THROW(picker.GetRandomItem(), std::logic_error);
    picker.Add({"again", 1, 2}, 2);
    EXPECT_EQ(picker.TotalWeight(), 2);
}

TEST_F(WeightedRandomTest, APickerWithoutWeightsIsEmptyAndSaysSoOncePerItem) {
    const std::vector<ItemWeightRandom> weightless{{"a", 1, 0}, {"b", 1, -5}};
    const std::vector<ItemWeightRandom>* missing = nullptr;
    for (WeightedRandomUtil<>& picker :
         std::array{WeightedRandomUtil<>(weightless), WeightedRandomUtil<>(missing)}) {
        EXPECT_EQ(picker.TotalWeight(), 0);
        EXPECT_THROW(picker.GetRandomItem(), std::logic_error);
    }
    // One message for each of the two weightless items; the missing list adds none.
    EXPECT_EQ(std::ranges::count(log, std::string("Weight must higher than 0")), 2);
}

TEST_F(WeightedRandomTest, OneSeedGivesOneSequence) {
    // The sequences agree only if both pickers also get the same items in the same order.
    WeightedRandomUtil<> a(5), b(5);
    for (int level = 0; level < 10; ++level) {
        a.Add({"pipe", level, 1}, 1);
        b.Add({"pipe", level, 1}, 1);
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.GetRandomItem().lv, b.GetRandomItem().lv);
}

TEST_F(WeightedRandomTest, ASelectionIncludesBothEndsOfItsRanges) {
    // The second range holds a single value, so 10 must turn up as well. With 300 draws, missing
    // any of the four values is very unlikely.
    const RandomSelection ranges[] = {{1, 3, 0.5f}, {10, 10, 0.5f}};
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(RandomSelection::GetRandomValue(ranges));
    EXPECT_THAT(seen, testing::ElementsAre(1, 2, 3, 10));
    // Without ranges there is nothing to draw, and -1 says so.
    EXPECT_EQ(RandomSelection::GetRandomValue({}), -1);
}

}  // namespace
}  // namespace game
