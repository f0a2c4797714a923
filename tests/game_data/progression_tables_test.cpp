/*
 * Loads small hand-written tables for account levels, daily rewards, quests, skill nodes and
 * player names, and checks how each one looks up or decodes its rows. Loaded puts a header in
 * front of the rows and returns the filled table. Several lookups return pointers into the table,
 * so each test keeps it in a local while it uses them.
 */
#include "game_data/config/config_account_level.h"
#include "game_data/config/config_daily_reward.h"
#include "game_data/config/config_player_name.h"
#include "game_data/config/config_quest.h"
#include "game_data/config/config_skill_tree.h"
#include "support/engine_test.h"

namespace game {
namespace {

using ProgressionTablesTest = test::EngineTest;

template <class Table>
Table Loaded(const std::string& rows) {
    Table table;
    table.LoadFromTextAsset("table", "header\n" + rows);
    return table;
}

TEST_F(ProgressionTablesTest, TheLastAccountLevelServesAllHigherOnes) {
    EXPECT_FALSE(ConfigAccountLevel().GetRecordByLevel(1));
    const auto levels = Loaded<ConfigAccountLevel>("1\t10\t10\t5\n3\t30\t40\t5");
    EXPECT_EQ(levels.GetRecordByLevel(1), &levels.Records().front());
    // A gap inside the table gives null, although a level above the last row gets the last row.
    EXPECT_FALSE(levels.GetRecordByLevel(2));
    EXPECT_EQ(levels.GetRecordByLevel(99), &levels.Records().back());
}

TEST_F(ProgressionTablesTest, DailyRewardsAreDecodedUpToTheFirstMalformedCell) {
    const std::string gems = R"({"ITEMID":"GE","quantity":5})";
    // Row 3 ends the decoding, so row 4 stays without a reward although its cell is good. All four
    // rows remain, but the table does not count as loaded. An empty cell, as in row 1, is no error
    // and means no reward.
    const auto table = Loaded<ConfigDailyReward>("1\t\n2\t" + gems + "\n3\t{\n4\t" + gems);
    const auto& days = table.GetAllDailyReward();
    ASSERT_EQ(days.size(), 4u);
    EXPECT_FALSE(days[0].Reward);
    EXPECT_EQ(days[1].Reward, (CustomItemReward{"GE", 5, ""}));
    EXPECT_FALSE(days[3].Reward);
    EXPECT_FALSE(table.isLoaded);
}

TEST_F(ProgressionTablesTest, QuestsAreListedByTheirExactType) {
    const auto quests = Loaded<ConfigQuest>(
        "1\tweekly\tPASS_WAVE\tHold\t9\t\n"
        "2\tdaily\tPASS_WAVE\tHold\t3\t[{\"itemId\":\"GO\",\"quantity\":7}]");
    EXPECT_TRUE(quests.GetListRecordByTypeQuest("Daily").empty());
    const auto daily = quests.GetListRecordByTypeQuest("daily");
    ASSERT_EQ(daily.size(), 1u);
    EXPECT_EQ(daily[0]->Rewards, (std::vector<CustomItemReward>{{"GO", 7, ""}}));
}

TEST_F(ProgressionTablesTest, SkillNodesKeepEmptyItemNames) {
    const auto tree =
        Loaded<ConfigSkillTree>("1\t0\t0\tatk\t\t1\t5\n2\t1\t1\tunlock_stage\tT;;L\t1\t0");
    ASSERT_EQ(tree.Records().size(), 2u);
    // An empty cell gives a list with one empty name, not an empty list, so the size of the list
    // does not tell whether a node names items.
    EXPECT_EQ(tree.Records()[0].ListItems, std::vector<std::string>{""});
    EXPECT_EQ(tree.Records()[1].ListItems, (std::vector<std::string>{"T", "", "L"}));
}

TEST_F(ProgressionTablesTest, PlayerNamesAreFoundByCountry) {
    const auto names = Loaded<ConfigPlayerName>("An\tb\tc\td\te\tf\tg\th\ti\tJonas");
    EXPECT_EQ(names.SearchPlayerByNameAcrossFields("JONAS").size(), 1u);
    EXPECT_TRUE(names.SearchPlayerByNameAndCountry("jonas", "Germany"));
    EXPECT_FALSE(names.SearchPlayerByNameAndCountry("jonas", "vietnam"));
    // The country is matched exactly here, so USA finds nothing, while the searches by name above
    // ignore letter case.
    EXPECT_EQ(names.GetConfigRecordByCountry("usa").size(), 1u);
    EXPECT_TRUE(names.GetConfigRecordByCountry("USA").empty());
}

}  // namespace
}  // namespace game
