/*
 * Checks how the pipe price table splits its kind cells, finds rows and draws them at random, and
 * how the two bonus tables turn kind names into enum values after loading. The fixture keeps one
 * price table per test and fills it through LoadPrices. Lookups return pointers into the table's
 * own records, which the tests compare by address to tell which of several matching rows was
 * chosen.
 */
#include <climits>
#include <map>

#include "game_data/config/config_bonus_item.h"
#include "game_data/config/config_bonus_pipe.h"
#include "game_data/config/config_pipe_cost.h"
#include "support/engine_test.h"

namespace game {
namespace {

class PipeTablesTest : public test::EngineTest {
protected:
    // Rows are added to those already loaded: a test may call this several times and still find
    // the rows of the first call.
    void LoadPrices(const std::string& rows) {
        prices.LoadFromTextAsset("prices", "header\n" + rows);
    }

    ConfigPipeCost prices;
};

TEST_F(PipeTablesTest, TheKindCellGivesKindAndLevel) {
    const struct {
        std::string cell, baseKind;
        int level;
        PipeConfigType configType;
        PipeLineType lineType;
    } cases[] = {
        {"canon_turret_lv3", "canon_turret", 3, PipeConfigType::canon_turret, PipeLineType::End},
        {"Plus_lvx", "Plus", 1, PipeConfigType::Plus, PipeLineType::Plus},
        {"T_lv2_lv5", "T", 2, PipeConfigType::T, PipeLineType::T},
        {"End_buff_speed", "End_buff_speed", 1, PipeConfigType::End_buff_speed,
         PipeLineType::End_buff_speed},
        {"22", "22", 1, PipeConfigType::End_buff_speed, PipeLineType{22}},
        {"straight", "straight", 1, PipeConfigType::Straight, PipeLineType::Start},
    };
    for (const auto& c : cases) LoadPrices("1\t" + c.cell + "\t10\t1\t1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const auto* row = prices.GetConfigByPipeName(c.cell);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->pipeType, c.baseKind);
        EXPECT_EQ(row->level, c.level);
        EXPECT_EQ(row->PipeConfigType, c.configType);
        EXPECT_EQ(row->PipeLineType, c.lineType);
    }
    EXPECT_TRUE(
        Logged("Parse ConfigPipeCostRecord failed: Parse ConfigPipeCostRecord failed: "
               "straight not found in PipeConfigType enum"));
    EXPECT_TRUE(prices.isLoaded);
}

TEST_F(PipeTablesTest, LookupsTakeTheFirstMatchInAnyLetterCase) {
    LoadPrices(
        "1\tlaser_turret\t30\t1\t4\n"
        "2\tlaser_turret_lv2\t60\t1\t5\n"
        "3\tEnd_mine\t25\t1\t6");
    EXPECT_EQ(prices.GetConfigByPipeName("LASER_turret_LV2"), &prices.Records()[1]);
    EXPECT_EQ(prices.GetConfigNextLevel("Laser_Turret", 1), &prices.Records()[1]);
    EXPECT_FALSE(prices.IsCanLevelUp("laser_turret", 2));
    // Asking for the level after INT_MAX must not overflow into a level that exists.
    EXPECT_FALSE(prices.IsCanLevelUp("laser_turret", INT_MAX));
    EXPECT_EQ(prices.GetCostByPipeType(PipeLineType::End_mine), 25);
    // Turret rows have the line type End. The cost lookup gives 0 for it, while the chapter lookup
    // takes the first turret row and gives 4.
    EXPECT_EQ(prices.GetCostByPipeType(PipeLineType::End), 0);
    EXPECT_EQ(prices.GetUnlockChapterByPipeType(PipeLineType::End), 4);
    EXPECT_EQ(prices.GetUnlockChapterByPipeType("end_mine"), 6);
    EXPECT_EQ(prices.GetUnlockChapterByPipeType("Plus"), 0);
}

TEST_F(PipeTablesTest, TheDrawFollowsTheWeightsOfKindAndLevel) {
    EXPECT_THROW(prices.RandomRecord(), std::logic_error);
    // Weights are summed over rows of the same kind and level, and the first row stands for its
    // group. L at level 1 weighs 1 + 2 and L at level 2 weighs 1, so 4000 draws give about 3000
    // and 1000. Row 2 is not returned itself, and T with weight 0 is not drawn. The standard
    // deviation is about 27, so a margin of 150 rarely fails by chance.
    LoadPrices(
        "1\tL\t5\t1\t1\n"
        "2\tL\t5\t2\t1\n"
        "3\tL_lv2\t5\t1\t1\n"
        "4\tT\t5\t0\t1");
    std::map<int, int> draws;
    for (int i = 0; i < 4000; ++i) {
        const auto* row = prices.RandomRecord();
        ASSERT_TRUE(row);
        ++draws[row->id];
    }
    EXPECT_EQ(draws.size(), 2u);
    EXPECT_NEAR(draws[1], 3000, 150);
    EXPECT_NEAR(draws[3], 1000, 150);
}

TEST_F(PipeTablesTest, AnUnknownKindEndsTheBonusTablesPostLoadStep) {
    ConfigBonusItem items;
    items.LoadFromTextAsset("items",
                            "header\n"
                            "1\tEnd_mine\t\t\t\t3\t50\t\t\t10\t1\t2\n"
                            "2\tend_car\t\t\t\t3\t50\t\t\t10\t1\t2\n"
                            "3\tEnd_wall\t\t\t\t3\t50\t\t\t10\t1\t2");
    // The step stops at row 2, so row 3 keeps its record but gets no enum value: the search by
    // type misses it, and the search by name still finds it.
    EXPECT_TRUE(Logged("HeroConfig: Can not convert string end_car to enum PipeLineType, id=2"));
    ASSERT_EQ(items.Records().size(), 3u);
    EXPECT_EQ(items.GetConfigRecordByType(PipeLineType::End_mine), &items.Records()[0]);
    EXPECT_FALSE(items.GetConfigRecordByType(PipeLineType::End_wall));
    EXPECT_EQ(items.GetConfigRecordsByItemType("END_WALL"), &items.Records()[2]);

    ConfigBonusPipe pipes;
    pipes.LoadFromTextAsset("pipes", "header\n7\tBend\t\t\t\t\t");
    EXPECT_TRUE(Logged("HeroConfig: Can not convert string Bend to enum PipeLineType, id=7"));
}

TEST(BonusItemDamage, GrowsFromLevelTwoAndRoundsDownInSinglePrecision) {
    const struct {
        int damage;
        float levelBonus;
        int level, expected;
    } cases[] = {{50, 10, 0, 50},
                 {50, 10, 1, 50},
                 {50, 10, 2, 55},
                 {50, 10, 3, 60},
                 {19, 10, 2, 20},
                 // 0.53f * 100 falls just short of 53.
                 {100, 53, 2, 152},
                 {50, 10, INT_MAX, INT_MAX}};
    for (const auto& c : cases) {
        ConfigBonusItemRecord row;
        row.damage = c.damage;
        row.levelBonus = c.levelBonus;
        EXPECT_EQ(row.GetDamage(c.level), c.expected) << c.damage << " at level " << c.level;
    }
}

}  // namespace
}  // namespace game
