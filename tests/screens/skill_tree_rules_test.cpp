/*
 * Runs the rules for buying nodes of a skill tree against a ten-row table, from the first
 * inventory to the totals, the refusals and the purchase. The fixture loads the table and aligns
 * the inventory with it, so a test body starts with row 1 bought and the other rows not. The tests
 * then write inventory entries directly and ask about single rows. The questions take the tree,
 * while the purchase takes the player, whose points and unlocked pieces it changes.
 */
#include "screens/menu/skill_tree_rules.h"

#include "foundation/events/game_event_publisher.h"
#include "game_data/player/client_data_player.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// id, required, isUpStage, type, unlock_items, cost, point
constexpr std::string_view Tree =
    "1\t-1\t1\tunlock_stage\tEnd_rocket;End_car\t0\t0\n"
    "2\t1\t0\tatk\t\t2\t1\n"
    "3\t2\t0\thp\t\t2\t30\n"
    "4\t3\t1\tunlock_stage\tEnd_mine;End_freeze\t5\t0\n"
    "5\t4\t0\tatk\t\t3\t2\n"
    "6\t99\t0\tincome\t\t1\t1\n"
    "7\t-2\t0\tatk\t\t1\t1\n"
    "8\t0\t0\tluck\t\t1\t1\n"
    "9\t8\t1\tunlock_stage\t\t1\t0\n"
    "10\t9\t1\tcoming_soon\t\t0\t0\n";

struct SkillTreeRulesTest : test::EngineTest {
    SkillTreeRulesTest() {
        // The loader takes the first line as a header, so one is put before Tree; otherwise row 1
        // would be lost.
        table.LoadFromTextAsset("ConfigSkillTree", "header\n" + std::string(Tree));
        AlignSkillInventory(tree(), rows());
    }

    const SkillRows& rows() const { return table.Records(); }
    const ConfigSkillTreeRecord& Row(int id) const { return *table.GetConfigRecordById(id); }
    KeySkillTree& tree() { return player.Data.KeySkillTree; }
    // Writes the entries without paying or unlocking pieces, and makes an entry where there is
    // none.
    void Own(std::initializer_list<int> ids, bool bought = true) {
        for (const int id : ids) tree().skillInventory[id] = bought;
    }

    ConfigSkillTree table;
    ClientDataPlayer player;
};

TEST_F(SkillTreeRulesTest, ANewRecordGetsAnEntryForEachRowWithOnlyTheRootsBought) {
    auto& owned = tree().skillInventory;
    ASSERT_EQ(owned.size(), rows().size());
    // A root is a row whose requirement is exactly -1: row 7 with -2 and row 8 with 0 start
    // unbought.
    for (const auto& [id, bought] : owned) EXPECT_EQ(bought, id == 1) << id;
    EXPECT_THAT(SumSkillPoints(tree(), rows()), ElementsAre(Pair("unlock_stage", 0)));
    EXPECT_FALSE(AlignSkillInventory(tree(), rows()));

    // A table that has grown: the new rows join, and what was bought stays bought.
    Own({2, 3});
    owned.erase(5);
    owned.erase(10);
    EXPECT_TRUE(AlignSkillInventory(tree(), rows()));
    EXPECT_EQ(owned.size(), rows().size());
    EXPECT_TRUE(owned[2] && owned[3]);
    EXPECT_FALSE(owned[5] || owned[10]);
}

TEST_F(SkillTreeRulesTest, TotalsSumTheBoughtRowsByTheirType) {
    Own({2, 3, 5, 8});
    Own({3}, false);
    // Rows 2 and 5 give atk 1 + 2 = 3, and row 8 gives luck 1. Row 3 has a false entry, so hp is
    // left out altogether, while the bought root keeps unlock_stage in the result with 0.
    EXPECT_THAT(SumSkillPoints(tree(), rows()),
                ElementsAre(Pair("atk", 3), Pair("luck", 1), Pair("unlock_stage", 0)));
}

TEST_F(SkillTreeRulesTest, ANodeIsForSaleWhenItsRequirementCountsAsBoughtAndThePointsSuffice) {
    struct Case {
        int node;
        int points;
        bool forSale;
    };
    // 2 waits for the root, 3 for 2; 6 names no row; 7 waits for -2; 8 for 0.
    const Case cases[] = {{2, 2, true},  {2, 1, false}, {3, 9, false}, {6, 1, true},
                          {7, 9, false}, {8, 1, true},  {1, 9, false}};
    for (const Case& each : cases) {
        EXPECT_EQ(CanBuySkillNode(tree(), rows(), Row(each.node), each.points), each.forSale)
            << each.node << " with " << each.points;
    }
    // A required row without an entry counts as bought, one with a false entry does not.
    tree().skillInventory.erase(2);
    EXPECT_TRUE(CanBuySkillNode(tree(), rows(), Row(3), 2));
    Own({99}, false);
    EXPECT_TRUE(CanBuySkillNode(tree(), rows(), Row(6), 1));
}

TEST_F(SkillTreeRulesTest, AStageWaitsForEveryRowBelowTheOneJustBeforeIt) {
    const ConfigSkillTreeRecord& stage = Row(4);
    // Row 4 requires row 3, so the rows below 3 count: row 1 is bought and row 2 is the one
    // reported.
    EXPECT_EQ(SkillMissingBeforeStage(tree(), stage), 2);
    Own({2});
    // Row 3 lies just before the stage and need not be bought.
    EXPECT_EQ(SkillMissingBeforeStage(tree(), stage), std::nullopt);
    Own({1}, false);
    EXPECT_EQ(SkillMissingBeforeStage(tree(), stage), 1);
}

// A bought row is reported before an unmet requirement, and that before a lack of points, so rows
// 3 and 5 get their answers although 0 points would not pay for them either. A requirement of -2
// does not refuse row 7 here, whereas CanBuySkillNode turns the same row down.
TEST_F(SkillTreeRulesTest, RefusalsComeInTheirOrder) {
    Own({3});
    EXPECT_EQ(RefuseSkillNode(tree(), rows(), Row(3), 0), "Skill already unlocked");
    EXPECT_EQ(RefuseSkillNode(tree(), rows(), Row(5), 0), "Unlock the previous skill first");
    EXPECT_EQ(RefuseSkillNode(tree(), rows(), Row(2), 1), "Not enough Skill Points");
    EXPECT_EQ(RefuseSkillNode(tree(), rows(), Row(2), 2), std::nullopt);
    // Below 1 the requirement is not looked at, and a row that names none never waits.
    EXPECT_EQ(RefuseSkillNode(tree(), rows(), Row(7), 1), std::nullopt);
    EXPECT_EQ(RefuseSkillNode(tree(), rows(), Row(6), 1), std::nullopt);

    EXPECT_EQ(RefuseSkillStage(tree(), Row(1), false, 0), "Stage already unlocked");
    EXPECT_EQ(RefuseSkillStage(tree(), Row(4), false, 0), "Unlock all the previous stage first");
    EXPECT_EQ(RefuseSkillStage(tree(), Row(4), true, 4), "Not enough Skill Points");
    EXPECT_EQ(RefuseSkillStage(tree(), Row(4), true, 5), std::nullopt);
}

TEST_F(SkillTreeRulesTest, BuyingPaysMarksAndUnlocksTheStagesPieces) {
    int announced = -1;
    const auto heard = GameEventPublisher::OnSkillPointChangedE.Add(
        nullptr, [&](int points) { announced = points; });
    player.Currency.SetSkillPoint(10);

    // Row 2 costs 2, so 10 points become 8. The result is false for a row that unlocks no pieces,
    // which goes for stage 9 with its empty cell too.
    EXPECT_FALSE(BuySkillRow(player, Row(2)));
    EXPECT_EQ(announced, 8);
    EXPECT_TRUE(tree().skillInventory[2]);
    EXPECT_THAT(tree().unlockedItems, ElementsAre("End_car", "End_rocket"));

    EXPECT_TRUE(BuySkillRow(player, Row(4)));
    EXPECT_EQ(player.Currency.SkillPoint(), 3);
    EXPECT_THAT(tree().unlockedItems,
                ElementsAre("End_car", "End_freeze", "End_mine", "End_rocket"));

    // An empty cell unlocks nothing.
    EXPECT_TRUE(SkillStageItems(Row(9)).empty());
    // Rows 3, 5, 6 and 7 are still unbought, yet the purchase goes through: BuySkillRow leaves the
    // refusals to its caller.
    EXPECT_FALSE(BuySkillRow(player, Row(9)));
    EXPECT_TRUE(tree().skillInventory[9]);
    EXPECT_EQ(tree().unlockedItems.size(), 4u);
    // The handler writes to a local variable, so it has to go before the test returns.
    GameEventPublisher::OnSkillPointChangedE.Remove(heard);
}

}  // namespace
}  // namespace game
