/*
 * Plays the daily reward screen of the real game through taps, a settable clock and the two files
 * in the data folder. The fixture writes a save and preferences, starts the main menu, and then
 * compares the red dot, the day cards, the toasts and the live player's holdings with what a claim
 * should leave. The clock decides which reward is due, so tests move it or start it at a chosen
 * moment. What must outlast the game is read from the files after Quit.
 */
#include <nlohmann/json.hpp>

#include "end_to_end/game_test.h"
#include "engine/core/text.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/world.h"
#include "game_data/player/client_data_player.h"
#include "game_data/player/game_data_manager.h"
#include "screens/kit/reward_claim_popup.h"
#include "screens/menu/ui_campaign.h"
#include "screens/menu/ui_daily_reward.h"

namespace test {
namespace {

using engine::DateTime;
using game::DayCardSlot::ClaimedMark;
using game::DayCardSlot::Today;

/// The reward popup closes by itself, and the icons fly in after it.
constexpr double ShowSeconds = 5;

// January 2026 at 10:00, the same hour as the fixture's starting clock, so Morning(5) is the
// moment at which a test begins unless it sets another.
DateTime Morning(int day) {
    return *DateTime::From(2026, 1, day, 10);
}

/// What the player owns of everything that the week pays.
struct Holdings {
    // The order of the fields matters: the week's table and Held both fill them by position.
    int gems = 0;
    int skillPoints = 0;
    int gatlingShards = 0;
    int canonShards = 0;

    // Lets one EXPECT_EQ compare all four amounts, so a reward paid in the wrong currency fails as
    // surely as one not paid.
    bool operator==(const Holdings&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Holdings. Without it a failed comparison would print raw bytes.
void PrintTo(const Holdings& held, std::ostream* out) {
    *out << held.gems << " gems, " << held.skillPoints << " points, " << held.gatlingShards << "+"
         << held.canonShards << " shards";
}

class DailyRewardTest : public GameTest {
protected:
    DailyRewardTest() {
        // Sets the flags in memory only; they reach the game when Begin writes `player` to
        // save.json.
        player.Data.KeyTutorial = {.tutorialLevelUpTurret = true, .tutorialBattle = true};
    }

    // Both files have to be in place before Start, which builds the game on the folder. The
    // default "{}" is valid JSON that records no claim.
    void Begin(const std::string& preferences = "{}") {
        folder.Write("save.json", SaveFileOf(player));
        folder.Write("preferences.json", preferences);
        Start("scene_main_menu");
        game->Step(SettleSeconds);
    }

    // Needs a running game with the main menu open, since the found object is used unchecked.
    game::UIDailyReward& Screen() const {
        return *engine::FindObject("DailyReward")->Get<game::UIDailyReward>();
    }
    bool DotShown() const { return game::UICampaign::Instance()->dailyNotification->IsActive(); }
    // Days count from 1 and the list from 0, so day 7 is element 6. A day outside the list throws
    // instead of reading past its end.
    const game::UICommonComp& Card(int day) const { return *Screen().listDayCards.at(day - 1); }
    bool Marked(int day, int part) const { return Card(day).listImg[part]->Object().IsActive(); }

    // Reads the player inside the running game. The fixture's `player` is only the source of the
    // save and doesn't change with a claim.
    static Holdings Held() {
        const game::ClientDataPlayer& player = game::GameDataManager::PlayerMe();
        return {player.Currency.Gem(), player.Currency.SkillPoint(),
                player.Inventory.GetHeroData("gatling_turret").shards,
                player.Inventory.GetHeroData("canon_turret").shards};
    }

    /// Claims the reward of that day of the cycle, which is due, and checks what comes of it.
    void ClaimDay(int day, std::string_view name, const Holdings& after) {
        // Names the day in every failure below, as the same checks run eight times.
        SCOPED_TRACE(testing::Message() << "Day " << day);
        EXPECT_TRUE(DotShown());
        game->Tap("BtnDaily");
        EXPECT_TRUE(Marked(day, Today));
        // Only the cards before today's carry the mark. On the eighth day `day` is 1 again, so
        // this also checks that the marks of the past week are gone.
        for (int other = 1; other <= game::UIDailyReward::DAYS_IN_WEEK; ++other) {
            EXPECT_EQ(Marked(other, ClaimedMark), other < day) << other;
        }
        // Day 1 has no earlier card to tap, and day 7 below has no later one.
        if (day > 1) {
            game->Tap(fmt::format("Day{}", day - 1));
            EXPECT_EQ(Text("ToastText"), "You already claimed this reward.");
        }
        if (day < game::UIDailyReward::DAYS_IN_WEEK) {
            game->Tap(fmt::format("Day{}", day + 1));
            EXPECT_EQ(Text("ToastText"), "Cannot claim reward yet.");
        }

        game->Tap("BtnClaim");
        // The reward is paid at the tap, before the popup has run its course.
        EXPECT_EQ(Held(), after);
        EXPECT_EQ(game::RewardClaimPopup::Instance()->titleText->Text(),
                  fmt::format("You Got \n<color=green>{}!", name));
        EXPECT_FALSE(Shows("DailyRewardPopup/Panel/BtnClaim"));
        EXPECT_FALSE(Marked(day, Today));
        EXPECT_FALSE(DotShown());

        game->Step(ShowSeconds);
        EXPECT_FALSE(Shows("RewardClaimPopup/Content"));
        // The card of the seventh day is the first's, of the next week, so its time is to come.
        game->Tap(fmt::format("Day{}", day));
        EXPECT_EQ(Text("ToastText"), day < game::UIDailyReward::DAYS_IN_WEEK
                                         ? "You already claimed this reward."
                                         : "Cannot claim reward yet.");
        game->Tap("BtnClose");
        EXPECT_FALSE(Shows("DailyRewardPopup"));
        // Compared again because closing the screen claims a reward that still waits; here it must
        // not pay a second time.
        EXPECT_EQ(Held(), after);
    }

    game::ClientDataPlayer player;
};

TEST_F(DailyRewardTest, TheCycleRunsThroughTheWeekAndBeginsAgainOnTheEighthDay) {
    struct Day {
        std::string_view name;
        Holdings after;
    };
    // Running totals, not single rewards: day 4 brings 200 gems, so 100 becomes 300, and day 7
    // brings 500, so 300 becomes 800. The eighth entry is the first reward again, 800 + 100 = 900.
    const Day week[] = {{"Gem", {100, 0, 0, 0}},
                        {"gatling_turret", {100, 0, 10, 0}},
                        {"Skill Point", {100, 5, 10, 0}},
                        {"Gem", {300, 5, 10, 0}},
                        {"canon_turret", {300, 5, 10, 15}},
                        {"Skill Point", {300, 15, 10, 15}},
                        {"Gem", {800, 15, 10, 15}},
                        {"Gem", {900, 15, 10, 15}}};
    // Plays entries `from` up to but not including `to`. Entry 6 is 11 January and card 6 % 7 + 1
    // = 7; entry 7 is 12 January and card 1.
    const auto play = [&](int from, int to) {
        for (int day = from; day < to; ++day) {
            engine::WallClock::loop::Reset(Morning(5 + day));
            // Gives the open menu frames in which to notice the new date, since ClaimDay looks at
            // the dot first.
            game->Frames();
            ClaimDay(day % 7 + 1, week[day].name, week[day].after);
        }
    };
    // The first three days, then a new start of the game for the rest.
    PlayEarlier([&] {
        Begin();
        play(0, 3);
    });
    // The earlier run moved the clock in its own process only. This one would otherwise start on 5
    // January, before the claims already stored.
    options.clock = Morning(8);
    Start("scene_main_menu");
    game->Step(SettleSeconds);
    play(3, 8);

    Quit();
    const auto preferences = nlohmann::json::parse(folder.Read("preferences.json"));
    // The eighth claim was for day 1, so the stored day is the next one due.
    EXPECT_EQ(preferences["CurrentDailyRewardDay"], 2);
}

TEST_F(DailyRewardTest, ClosingWhileARewardWaitsClaimsItAndUnusableStoresReadAsNone) {
    // The first value is no number of ticks and the second lies beyond the seven days, so the game
    // has to begin at day 1.
    Begin(R"({"LastDailyRewardClaim": "last tuesday", "CurrentDailyRewardDay": 9})");
    EXPECT_TRUE(DotShown());
    game->Tap("BtnDaily");
    EXPECT_TRUE(Marked(1, Today));
    game->Tap("BtnClose");
    EXPECT_FALSE(Shows("DailyRewardPopup"));
    EXPECT_EQ(Held().gems, 100);
    EXPECT_TRUE(game::RewardClaimPopup::Instance()->uiContent->IsActive());

    // L forgets the claim, so the dimmed background claims the first day again.
    game->Press(engine::Key::L);
    game->Step(ShowSeconds);
    game->Tap("BtnDaily");
    EXPECT_TRUE(Marked(1, Today));
    // Taken just before the claiming tap, as the lower bound for the stored time.
    const DateTime claimed = engine::WallClock::Now();
    game->Tap({540, 120});
    EXPECT_FALSE(Shows("DailyRewardPopup"));
    EXPECT_EQ(Held().gems, 200);

    // Quitting in the middle of the show loses nothing.
    Quit();
    EXPECT_EQ(Saved()["Currency"]["Gem"], 200);
    const auto preferences = nlohmann::json::parse(folder.Read("preferences.json"));
    EXPECT_EQ(preferences["CurrentDailyRewardDay"], 2);
    // The ticks are stored as a string, so they are parsed, and the result is tested before it is
    // dereferenced.
    const auto ticks = engine::ParseInt64(preferences["LastDailyRewardClaim"].get<std::string>());
    ASSERT_TRUE(ticks);
    EXPECT_GT(*ticks, claimed.Ticks());
    EXPECT_LT(*ticks, (claimed + std::chrono::seconds{1}).Ticks());
}

TEST_F(DailyRewardTest, AnLTypedIntoANameForgetsNoClaim) {
    // The time of the claim equals the starting clock, so the claim counts as made today.
    // Forgetting it would change the entries read at the end.
    const std::string claim = std::to_string(Morning(5).Ticks());
    // Doubled braces come out of fmt as single ones, which leaves a plain JSON object.
    Begin(fmt::format(R"({{"LastDailyRewardClaim": "{}", "CurrentDailyRewardDay": 3}})", claim));
    game->Tap("BtnProfile");
    game->Step(0.5);
    game->Tap("BtnChangeName");
    game->Step(0.5);
    game->Tap("InputName");
    game->Press(engine::Key::L);
    game->Type("Lola");
    game->Step(0.5);
    Quit();
    const auto preferences = nlohmann::json::parse(folder.Read("preferences.json"));
    EXPECT_EQ(preferences["LastDailyRewardClaim"], claim);
    EXPECT_EQ(preferences["CurrentDailyRewardDay"], 3);
}

TEST_F(DailyRewardTest, AClaimJustBeforeMidnightLetsTheNextOneBeMadeAtMidnight) {
    options.clock = DateTime::From(2026, 1, 5, 23, 59, 50);
    Begin();
    game->Tap("BtnDaily");
    game->Tap("BtnClaim");
    game->Frames();
    // Ten seconds were left at the start, and the taps and frames have used up some of them.
    EXPECT_EQ(Text("NextReward/Countdown/Text"), "Next reward in <color=green>00:00:08");
    game->Step(ShowSeconds);
    game->Tap("BtnClose");
    EXPECT_FALSE(DotShown());

    // The dot comes on at midnight with no screen open.
    ASSERT_TRUE(game->StepUntil([&] { return DotShown(); }, 10));
    // Proves that the dot waited for the new date and did not come on early within the ten seconds
    // allowed.
    EXPECT_EQ(engine::WallClock::Now().Date(), *DateTime::From(2026, 1, 6));
    game->Tap("BtnDaily");
    EXPECT_TRUE(Marked(2, Today));
    EXPECT_TRUE(Shows("DailyRewardPopup/Panel/BtnClaim"));
}

TEST_F(DailyRewardTest, AClaimIsPaidOnceThoughThePreferencesCannotBeWritten) {
    PlayEarlier([&] {
        Begin();
        // A folder in the way of preferences.json: nothing can replace it.
        std::filesystem::remove(folder.Path() / "preferences.json");
        // The file has to be removed first, because a directory cannot be created over it.
        std::filesystem::create_directory(folder.Path() / "preferences.json");
        game->Tap("BtnDaily");
        game->Tap("BtnClaim");
        EXPECT_EQ(Held().gems, 100);
        // Quit also expects that the engine counted no failure, so the blocked write must not
        // count as one.
        Quit();
    });
    // The restart finds no preferences at all, so the claim has to be known from elsewhere in the
    // folder for the checks below to hold.
    std::filesystem::remove_all(folder.Path() / "preferences.json");
    Start("scene_main_menu");
    game->Step(SettleSeconds);
    EXPECT_FALSE(DotShown());
    game->Tap("BtnDaily");
    EXPECT_FALSE(Shows("DailyRewardPopup/Panel/BtnClaim"));
    EXPECT_EQ(Held().gems, 100);
}

}  // namespace
}  // namespace test
