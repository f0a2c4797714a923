/*
 * Checks how quests are ordered, announced and claimed, and how gained experience is shown.
 * Ordering and toasts work on plain values, while claims change a player that the fixture gives
 * two star milestones. A claim pays out and marks itself as claimed in a map on which later calls
 * depend, so the totals are checked after a repeated call. Experience is only planned here: the
 * result describes the bar to draw and changes nothing on the player.
 */
#include "screens/menu/quest_rules.h"

#include "content/services.h"
#include "engine/scene/scenes.h"
#include "game_data/player/client_data_player.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Field;

// Completion follows from the amounts, so a quest made here cannot contradict itself.
Quest Made(int id, int current, int target, bool claimed) {
    return {.id = id,
            .targetAmount = target,
            .currentAmount = current,
            .isCompleted = current >= target,
            .rewardClaimed = claimed};
}

// A claimed quest is also completed, so the claimed flag has to be looked at first: quests 1 and 5
// go last although they have reached their targets.
TEST(QuestOrder, ClaimableThenUnderWayThenClaimedEachInTableOrder) {
    const std::vector<Quest> table = {Made(1, 10, 10, true),  Made(2, 3, 10, false),
                                      Made(3, 10, 10, false), Made(4, 0, 5, false),
                                      Made(5, 5, 5, true),    Made(6, 5, 5, false)};
    EXPECT_THAT(OrderQuests(table),
                ElementsAre(Field(&Quest::id, 3), Field(&Quest::id, 6), Field(&Quest::id, 2),
                            Field(&Quest::id, 4), Field(&Quest::id, 1), Field(&Quest::id, 5)));
}

TEST(QuestToasts, NameEveryRewardWithItsIcon) {
    EXPECT_EQ(QuestClaimToast({{.itemId = "GE", .quantity = 40},
                               {.itemId = "star", .quantity = 3},
                               {.itemId = "SP", .quantity = 2}}),
              "Claimed reward: 40<sprite name=GE>   3<sprite name=star>   2<sprite name=SP>");
    // A milestone puts the icon before the amount, the reverse of a quest.
    EXPECT_EQ(MilestoneClaimToast({.itemId = "GE", .quantity = 200}),
              "Claimed reward: <sprite name=GE>  200");
}

/// The shipped tables, on a player who has nothing.
struct ClaimTest : test::EngineTest {
    ClaimTest() {
        engine::RegisterScene({"tables", [] { AddServices(Player::Scratch); }});
        engine::LoadScene("tables");
        KeyActivity& activity = player.Data.KeyActivity;
        activity.questWeeklyStar = {{25, {.itemId = "GE", .quantity = 100}},
                                    {50, {.itemId = "GE", .quantity = 200}}};
        // Holds the same star counts as the rewards above, so each milestone starts with a claimed
        // flag.
        activity.questWeeklyStarClaimed = {{25, false}, {50, false}};
    }

    ClientDataPlayer player;
};

TEST_F(ClaimTest, AQuestPaysAllItsRewardsOnce) {
    Quest quest = Made(101, 100, 100, false);
    quest.rewards = {{.itemId = "GE", .quantity = 40},
                     {.itemId = "star", .quantity = 3},
                     {.itemId = "SP", .quantity = 2}};
    // The claimed state is kept apart from the quest, and is what stops a second payment when the
    // quest passed in is out of date.
    std::map<int, bool> claimed = {{101, false}};

    EXPECT_TRUE(ClaimQuest(player, quest, claimed));
    // The same view again, as from a row drawn before the claim.
    EXPECT_FALSE(ClaimQuest(player, quest, claimed));
    EXPECT_EQ(claimed.at(101), true);
    EXPECT_EQ(player.Currency.Gem(), 40);
    EXPECT_EQ(player.Currency.SkillPoint(), 2);
    // Stars go to the weekly count that opens milestones, not to the currency.
    EXPECT_EQ(player.Data.KeyActivity.currentWeeklyStar, 3);
}

TEST_F(ClaimTest, AMilestonePaysOnceItsStarsAreThere) {
    KeyActivity& activity = player.Data.KeyActivity;
    // One star short is refused, and exactly 50 is enough. A refusal returns no reward and leaves
    // the gems alone.
    activity.currentWeeklyStar = 49;
    EXPECT_FALSE(ClaimMilestone(player, 50));
    EXPECT_FALSE(ClaimMilestone(player, 75)) << "There is no such milestone";

    activity.currentWeeklyStar = 50;
    EXPECT_EQ(ClaimMilestone(player, 50), (CustomItemReward{.itemId = "GE", .quantity = 200}));
    EXPECT_TRUE(activity.questWeeklyStarClaimed.at(50));
    EXPECT_EQ(player.Currency.Gem(), 200);
    EXPECT_FALSE(ClaimMilestone(player, 50));
    EXPECT_EQ(player.Currency.Gem(), 200);
}

TEST_F(ClaimTest, ExperienceThatFinishesALevelIsShownInOneStep) {
    // Level 1 needs 100, level 2 120.
    struct Case {
        int exp, gained, level;
        ExpShow expected;
    };
    // A fill holds the start, the end and the size of the bar. From 80, a gain of 50 makes 130:
    // the first bar stops at 100 and the next one shows 30 of 120. Reaching exactly 100 already
    // moves on, with an empty next bar.
    const Case cases[] = {
        {20, 50, 1, {.fill = {20, 70, 100}}},
        {20, 80, 1, {.fill = {20, 100, 100}, .nextFill = ExpFill{0, 0, 120}, .nextLevel = 2}},
        {80, 50, 1, {.fill = {80, 100, 100}, .nextFill = ExpFill{0, 30, 120}, .nextLevel = 2}},
        // The rest would finish level 2 too, and shows as more than a full bar of it.
        {80, 300, 1, {.fill = {80, 100, 100}, .nextFill = ExpFill{0, 280, 120}, .nextLevel = 2}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(PlanExpShow(each.exp, each.gained, each.level), each.expected)
            << each.exp << " + " << each.gained;
    }
    // There is no level 0, so there is no bar to plan.
    EXPECT_EQ(PlanExpShow(0, 10, 0), std::nullopt);
}

}  // namespace
}  // namespace game
