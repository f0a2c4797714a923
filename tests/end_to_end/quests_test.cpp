/*
 * Checks how quests of the day, the week and the achievements are listed, claimed, paid and saved.
 * The fixture prepares a player record with fresh quests; a test edits it through Quests, and Open
 * saves it and shows the quest screen. From then on Live is the record that the game changes, and
 * the fixture's own copy no longer matters. A quest is paid about a second after its claim,
 * whereas a weekly milestone is paid at once, so the tests step game time with care between tap
 * and check.
 */
#include <nlohmann/json.hpp>

#include "end_to_end/game_test.h"
#include "engine/scene/world.h"
#include "game_data/player/client_data_player.h"
#include "game_data/player/game_data_manager.h"
#include "game_data/quests/quest_manager.h"
#include "screens/menu/ui_campaign.h"
#include "screens/menu/ui_task.h"
#include "screens/menu/ui_user_info.h"

namespace test {
namespace {

using game::UICommonComp;
using game::UITask;
using game::QuestRowSlot::Claim;
using game::QuestRowSlot::ClaimCaption;
using game::QuestRowSlot::Description;

/// From the tap on a quest's claim to its record.
constexpr double ClaimSeconds = 1;
// Lets the tests stop a known number of frames before or after the moment of payment.
constexpr double Frame = 1.0 / 60;

// Both ends of the range are included. Each quest starts with no progress and unclaimed.
void Track(std::map<int, int>& progress, std::map<int, bool>& claimed, int first, int last) {
    for (int id = first; id <= last; ++id) {
        progress[id] = 0;
        claimed[id] = false;
    }
}

/// A player whose quests of the day and the week have begun this morning.
class QuestsTest : public GameTest {
protected:
    QuestsTest() {
        player.Data.KeyTutorial = {.tutorialLevelUpTurret = true, .tutorialBattle = true};
        game::KeyActivity& quests = Quests();
        Track(quests.questDailyProgress, quests.questDailyProgressClaimed, 101, 106);
        Track(quests.questWeeklyProgress, quests.questWeeklyProgressClaimed, 201, 206);
        Track(quests.achievementQuestProgress, quests.achievementQuestClaimed, 301, 319);
        // Milestones at 25, 50, 75 and 100 stars, worth 100, 200, 300 and 400 gems.
        for (int stage = 25; stage <= 100; stage += 25) {
            quests.questWeeklyStar[stage] = {.itemId = "GE", .quantity = 4 * stage};
            quests.questWeeklyStarClaimed[stage] = false;
        }
    }

    // Refers to the record that Open will save. Once the game runs, use Live to see progress.
    game::KeyActivity& Quests() { return player.Data.KeyActivity; }

    void Open() {
        folder.Write("save.json", SaveFileOf(player));
        // Both resets are dated earlier on the day at which the test clock starts, so the game has
        // no reason to wipe the progress that a test has set.
        folder.Write("preferences.json",
                     R"({"LastDailyResetDate": "2026-01-05T08:00:00",
                         "LastWeeklyResetDate": "2026-01-05T08:00:00"})");
        Start("scene_main_menu");
        game->Step(SettleSeconds);
        game->Tap("BtnQuests");
    }

    static game::UICampaign& Campaign() { return *game::UICampaign::Instance(); }
    // Also works while the screen is closed, which tests use to read its notification dots.
    UITask& Screen() const { return *engine::FindObject("Quests")->Get<UITask>(); }
    game::ClientDataPlayer& Live() const { return game::GameDataManager::PlayerMe(); }

    /// The rows of the open list that show, from the top.
    std::vector<UICommonComp*> Rows() const {
        // The tab index selects the list: 0 for the day, 1 for the week, anything else for the
        // achievements.
        const UITask& screen = Screen();
        const auto& content = screen.index == 0   ? screen.rectDailyQuest
                              : screen.index == 1 ? screen.rectWeeklyQuest
                                                  : screen.rectAchievementQuest;
        std::vector<UICommonComp*> rows;
        for (const auto& row : content->Children()) {
            if (row->IsActive()) rows.push_back(row->Get<UICommonComp>().Get());
        }
        return rows;
    }
    std::vector<std::string> Descriptions() const {
        std::vector<std::string> shown;
        for (const UICommonComp* row : Rows()) shown.push_back(row->listText[Description]->Text());
        return shown;
    }
    // Searches by text on each call, because a refresh can give the same row object to another
    // quest. A reference kept across a claim may therefore describe the wrong one. The exception
    // names the quest that was not found.
    UICommonComp& Row(std::string_view description) const {
        for (UICommonComp* row : Rows()) {
            if (row->listText[Description]->Text() == description) return *row;
        }
        throw std::runtime_error(std::string(description) + " is not listed");
    }
    static engine::Vec2 ClaimButton(const UICommonComp& row) {
        return row.listButton[Claim]->Object().Rect().WorldRect().Center();
    }
    // Asks about the same point that TapClaim taps, so the answer fits what a tap would do.
    static bool CanPressClaim(const UICommonComp& row) {
        return row.listButton[Claim]->WouldOperateAt(ClaimButton(row));
    }
    void TapClaim(std::string_view description) { game->Tap(ClaimButton(Row(description))); }

    game::ClientDataPlayer player;
};

TEST_F(QuestsTest, AQuestIsPaidOnceASecondAfterItsClaimAndItsRowThenReadsDone) {
    // Covers the states side by side: 101 can be claimed, 102 is already claimed and 103 stands at
    // 3 of 5.
    Quests().questDailyProgress[101] = 100;
    Quests().questDailyProgress[102] = 8;
    Quests().questDailyProgressClaimed[102] = true;
    Quests().questDailyProgress[103] = 3;
    Open();
    // A quest ready to claim comes first, unfinished ones follow, and the claimed "Survive 8
    // waves" goes last.
    EXPECT_THAT(Descriptions(), testing::ElementsAre("Defeat 100 zombies", "Place 5 turrets",
                                                     "Earn 200 coins in battle", "Sell 2 pieces",
                                                     "Upgrade a turret", "Survive 8 waves"));
    EXPECT_FALSE(CanPressClaim(Row("Place 5 turrets")));
    EXPECT_TRUE(Campaign().questNotification->ActiveSelf());

    TapClaim("Defeat 100 zombies");
    EXPECT_EQ(Text("ToastText"), "Claimed reward: 40<sprite name=GE>   3<sprite name=star>");
    // The button is blocked from the tap on, before anything has been paid.
    EXPECT_FALSE(CanPressClaim(Row("Defeat 100 zombies")));
    // Drawn again within the second, the row still cannot claim.
    game->Tap("TabWeekly");
    game->Tap("TabDaily");
    EXPECT_FALSE(CanPressClaim(Row("Defeat 100 zombies")));
    // A second tap while the first claim is pending. The balance must still end at 40 and not at
    // 80.
    game->Tap(ClaimButton(Row("Defeat 100 zombies")));

    // Stops after 48 of the 60 frames, with nothing paid yet. The next 8 make 56, and the taps
    // since the claim account for the rest of the second.
    game->Step(ClaimSeconds - 12 * Frame);
    EXPECT_EQ(Live().Currency.Gem(), 0);
    game->Step(8 * Frame);
    EXPECT_EQ(Live().Currency.Gem(), 40);
    // The dot goes out because no other quest is waiting to be claimed.
    EXPECT_FALSE(Campaign().questNotification->ActiveSelf());
    EXPECT_EQ(Live().Data.KeyActivity.currentWeeklyStar, 3);
    EXPECT_EQ(TimesPlayed("sfx_collect_coin"), 1);

    // The claimed quest goes last, and the row that showed it shows another one as it is.
    EXPECT_EQ(Descriptions().front(), "Place 5 turrets");
    // The row object now shows a different quest, so caption, colour and button sprite must all be
    // set back from their "Done" look.
    const UICommonComp& reused = *Rows().front();
    EXPECT_EQ(reused.listText[ClaimCaption]->Text(), "CLAIM");
    EXPECT_EQ(reused.listImg[game::QuestRowSlot::Background]->color, engine::colors::White);
    const UICommonComp& done = Row("Defeat 100 zombies");
    EXPECT_EQ(done.listText[ClaimCaption]->Text(), "Done");
    EXPECT_EQ(done.listImg[game::QuestRowSlot::Background]->color,
              (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(CanPressClaim(done));
    const auto button = [](const UICommonComp& row) {
        return row.listImg[game::QuestRowSlot::ClaimBody]->sprite->name;
    };
    EXPECT_EQ(button(done), "button_grey");
    EXPECT_EQ(button(reused), "button_green");

    // Long enough for a second payment to show, had the extra tap started one.
    game->Step(2);
    EXPECT_EQ(Live().Currency.Gem(), 40);
    Quit();
    EXPECT_EQ(Saved()["Currency"]["Gem"], 40);
    EXPECT_EQ(Saved()["Data"]["KeyActivity"]["currentWeeklyStar"], 3);
    // The map has whole numbers as keys, but JSON keys are strings, hence "101".
    EXPECT_EQ(Saved()["Data"]["KeyActivity"]["questDailyProgressClaimed"]["101"], true);
}

TEST_F(QuestsTest, EachListPaysIntoItsOwnClaimsAlsoOnceTheScreenIsClosed) {
    // One claimable quest each for the week and the achievements and none for the day, so each dot
    // can be told from the others.
    Quests().questWeeklyProgress[205] = 1500;
    Quests().achievementQuestProgress[302] = 1;
    Quests().achievementQuestClaimed[301] = true;
    Quests().achievementQuestProgress[301] = 1;
    Open();
    EXPECT_TRUE(Screen().weeklyNotification->ActiveSelf());
    EXPECT_TRUE(Screen().achievementNotification->ActiveSelf());
    EXPECT_FALSE(Screen().dailyNofication->ActiveSelf());

    game->Tap("TabWeekly");
    TapClaim("Earn 1,500 coins in battle");
    game->Tap("TabAchievements");
    EXPECT_EQ(Descriptions().back(), "Choose your own name");
    TapClaim("Clear a chapter");
    // The screen closes while both claims are still pending. Payment must not depend on its
    // staying open.
    game->Tap("BtnClose");
    game->Step(ClaimSeconds + Frame);

    // Sums over both claims. The 50 experience stay below the 100 that the first level needs, so
    // the level does not change.
    EXPECT_EQ(Live().Currency.SkillPoint(), 5);
    EXPECT_EQ(Live().Currency.Gem(), 100);
    EXPECT_EQ(Live().Statistic.Exp, 50);
    EXPECT_EQ(Live().Data.KeyActivity.currentWeeklyStar, 8);
    EXPECT_FALSE(Screen().weeklyNotification->ActiveSelf());
    EXPECT_FALSE(Screen().achievementNotification->ActiveSelf());
    EXPECT_FALSE(Campaign().questNotification->ActiveSelf());
    Quit();
    const nlohmann::json quests = Saved()["Data"]["KeyActivity"];
    EXPECT_EQ(quests["questWeeklyProgressClaimed"]["205"], true);
    EXPECT_EQ(quests["achievementQuestClaimed"]["302"], true);
    // The ID of a weekly quest must not turn up among the daily claims.
    EXPECT_FALSE(quests["questDailyProgressClaimed"].contains("205"));
}

TEST_F(QuestsTest, ExperienceThatFinishesALevelFillsTheTopBarToItsEndAndThenTheNextLevel) {
    // The first level needs 100. With 80 present and 40 from the quest, 20 finish the level and 20
    // carry over into the next.
    player.Statistic.Exp = 80;
    Quests().questDailyProgress[102] = 8;
    Open();
    const game::UIUserInfo& top = *game::UIUserInfo::Instance();
    const auto level = [&] { return top.TextLevel()->Text(); };
    const auto progress = [&] { return top.TextLevelProgress()->Text(); };
    const auto bar = [&] { return top.SliderLevelProgress()->fillAmount; };
    TapClaim("Survive 8 waves");

    // The level's last 20 of 100 first, under the old level.
    game->Step(ClaimSeconds + 0.2);
    EXPECT_EQ(level(), "1");
    // Any value from 81 to 99 will do, as the bar is caught on its way and not at a fixed frame.
    EXPECT_THAT(progress(), testing::MatchesRegex("(8[1-9]|9[0-9])/100"));
    EXPECT_GT(bar(), 0.8f);
    EXPECT_LT(bar(), 1);
    // Then the 20 over in the next one, which needs 120.
    game->Step(0.4);
    EXPECT_EQ(level(), "2");
    EXPECT_THAT(progress(), testing::MatchesRegex("[0-9]+/120"));
    game->Step(0.5);
    // The bar has come to rest and agrees with the stored record: level 2 with 20 of 120.
    EXPECT_EQ(progress(), "20/120");
    EXPECT_FLOAT_EQ(bar(), 20.0f / 120);
    EXPECT_EQ(Live().Statistic.Level, 2);
    EXPECT_EQ(Live().Statistic.Exp, 20);
}

TEST_F(QuestsTest, AReachedMilestonePulsesAndIsPaidTheMomentItIsClaimed) {
    // With 60 stars, the milestone at 25 is reached and claimed, the one at 50 is reached and
    // open, and those at 75 and 100 are out of reach.
    Quests().currentWeeklyStar = 60;
    Quests().questWeeklyStarClaimed[25] = true;
    Open();
    game->Tap("TabWeekly");
    // Slot 0 belongs to 25 stars, slot 1 to 50, and so on.
    const std::vector<engine::Ref<UICommonComp>>& slots = Screen().weeklyStarRewards;
    ASSERT_EQ(slots.size(), 4u);
    const auto button = [&](int i) { return slots[i]->listButton[0]; };
    const auto detail = [&](int i) { return slots[i]->listGameObject[0]; };
    const auto marker = [&](int i) { return slots[i]->listGameObject[1]; };
    // 60 of 100 stars.
    EXPECT_EQ(game->Find("WeeklyQuests/StarTrack/Stars/Fill")->fill, 0.6f);
    EXPECT_TRUE(marker(1)->IsActive());
    EXPECT_FALSE(marker(0)->IsActive() || marker(2)->IsActive() || marker(3)->IsActive());
    // Gives the pulse time to lift the scale visibly above 1.
    game->Step(0.25);
    EXPECT_GT(button(1)->Object().LocalScale().x, 1.01f);

    // A milestone that is claimed, or not reached, shows its reward and hides the others'.
    game->Tap(button(2)->Object().Rect().WorldRect().Center());
    EXPECT_TRUE(detail(2)->IsActive());
    game->Tap(button(0)->Object().Rect().WorldRect().Center());
    EXPECT_TRUE(detail(0)->IsActive());
    EXPECT_FALSE(detail(2)->IsActive());
    EXPECT_EQ(Live().Currency.Gem(), 0);

    game->Tap(button(1)->Object().Rect().WorldRect().Center());
    // Four gems for each of the 50 stars, in the balance without any step of game time after the
    // tap.
    EXPECT_EQ(Live().Currency.Gem(), 200);
    EXPECT_EQ(Text("ToastText"), "Claimed reward: <sprite name=GE>  200");
    EXPECT_FALSE(marker(1)->IsActive());
    // The pulse must end at the exact normal size, not wherever it happened to be.
    EXPECT_EQ(button(1)->Object().LocalScale().x, 1);
    // Once claimed, the same button only shows its reward, and the balance stays at 200.
    game->Tap(button(1)->Object().Rect().WorldRect().Center());
    EXPECT_EQ(Live().Currency.Gem(), 200);
    EXPECT_TRUE(detail(1)->IsActive());
    // Quitting at once loses nothing.
    Quit();
    EXPECT_EQ(Saved()["Currency"]["Gem"], 200);
    EXPECT_EQ(Saved()["Data"]["KeyActivity"]["questWeeklyStarClaimed"]["50"], true);
}

TEST_F(QuestsTest, TheRedDotsFollowTheQuestsFromTheStartOfTheSceneForANewPlayerToo) {
    // Drops all quest entries that the fixture made, so the game has to create them itself. The
    // tutorial flags go too and are set again. Open is not used, since it would also write the
    // reset dates.
    player = {};
    player.Data.KeyTutorial = {.tutorialLevelUpTurret = true, .tutorialBattle = true};
    folder.Write("save.json", SaveFileOf(player));
    Start("scene_main_menu");
    game->Step(SettleSeconds);
    const engine::SceneObject& dot = *Campaign().questNotification;
    EXPECT_FALSE(dot.IsActive());

    // Two sales finish the daily "Sell 2 pieces" and count towards an achievement as well. The dot
    // follows without a further frame.
    game::CountQuestAction(game::QuestActionId::SELL_ITEM, 2);
    EXPECT_TRUE(dot.IsActive());
    EXPECT_TRUE(Screen().dailyNofication->ActiveSelf());
    EXPECT_FALSE(Screen().weeklyNotification->ActiveSelf());
    // Looking up with at throws for a missing ID, so this also proves that the new player was
    // given the entries.
    EXPECT_EQ(Live().Data.KeyActivity.questDailyProgress.at(105), 2);
    EXPECT_EQ(Live().Data.KeyActivity.achievementQuestProgress.at(317), 2);
}

TEST_F(QuestsTest, TheCountdownsShowTheTimeToMidnightAndToMonday) {
    Open();
    // The scene has run for two seconds since ten o'clock, which leaves 13:59:58 until midnight.
    EXPECT_EQ(Text("DailyQuests/Countdown/Text"), "TIME REMAINING: 13:59:58");
    game->Tap("TabWeekly");
    // The test day is a Monday, so six full days come on top of the time to midnight.
    EXPECT_EQ(Text("WeeklyQuests/Countdown/Text"), "TIME REMAINING: 06d 13:59:58");
    // Only the open tab's countdown shows.
    EXPECT_EQ(Text("DailyQuests/Countdown/Text"), "hidden");
}

}  // namespace
}  // namespace test
