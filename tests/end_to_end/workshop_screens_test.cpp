/*
 * Plays the workshop's matchmaking, unit upgrades and reward popup by tapping widgets and stepping
 * the game's own clock, so no real time is waited for. Each test opens the layout scene afresh,
 * then checks what the widgets show against the log, the scene's name and the player data behind
 * them. The gem sums are traced from a starting balance of 600, so a changed price or an added tap
 * shifts each later figure in the same test. The last test leaves for the main menu to prove that
 * the workshop's units and gems stay behind.
 */
#include <nlohmann/json.hpp>

#include "end_to_end/game_test.h"
#include "engine/core/text.h"
#include "game_data/config/config_hero.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/game_data_manager.h"

namespace test {
namespace {

constexpr double PressSeconds = 0.3;
/// The card's intro and exit with their default lengths.
constexpr double CardSeconds = 5.25 + 1.65;

/// The layout scene's screens that the game itself never opens, played through the pointer.
class WorkshopScreensTest : public GameTest {
protected:
    void Open() {
        Start("scene_edit_ui");
        game->Step(1);
    }
    // Taps, then lets the game run on so that the result can be read; with 0 seconds the caller
    // looks at the screen straight after the tap.
    void Press(std::string_view control, double seconds = PressSeconds) {
        game->Tap(control);
        game->Step(seconds);
    }
    // Read from the player data rather than from the screen, so a stale label can't hide a wrong
    // balance.
    static int Gems() { return game::GameDataManager::PlayerMe().Currency.Gem(); }
};

TEST_F(WorkshopScreensTest, TheSearchWaitsWholeSecondsThenTheCardLeadsIntoTheBattle) {
    Open();
    Press("BtnMatch", 0);
    EXPECT_TRUE(Shows("Searching/Panel/Hint"));
    double waited = 0;
    ASSERT_TRUE(game->StepUntil(
        [&] {
            // Counts calls of this predicate, not time: the sum is right only while StepUntil asks
            // once a frame at 60 frames a second.
            waited += 1.0 / 60;
            return Shows("MatchFound/Content/Title");
        },
        6));
    EXPECT_TRUE(waited > 2.9 && waited < 5.2) << waited;
    EXPECT_TRUE(Logged("Match found!"));
    game->Step(2);
    EXPECT_EQ(Text("MatchFound/Content/RightPlayer/Name"), "Iron Mabel");
    // Of the card's 6.9 seconds, 2 have passed and 4.6 more leave 0.3 to go, so the scene must
    // still be the old one; the next 0.6 seconds cross the end.
    game->Step(CardSeconds - 2 - 0.3);
    EXPECT_EQ(Scene(), "scene_edit_ui");
    game->Step(0.6);
    EXPECT_EQ(Scene(), "scene_battle");
}

TEST_F(WorkshopScreensTest, ACancelledSearchFindsNoOneAndEscapeTakesTheCardAwayWithoutABattle) {
    Open();
    Press("BtnMatch");
    // Six seconds outlast the 5.2 that the test above allows a search, so one that was still
    // running would have shown its card by now.
    Press("BtnCancel", 6);
    EXPECT_TRUE(Logged("Matchmaking canceled."));
    EXPECT_FALSE(Shows("MatchFound/Content/Title"));

    Press("BtnMatch", 6);
    ASSERT_TRUE(Shows("MatchFound/Content/Title"));
    game->Press(engine::Key::Escape);
    game->Step(CardSeconds);
    EXPECT_FALSE(Shows("MatchFound/Content/Title"));
    EXPECT_EQ(Scene(), "scene_edit_ui");
    // The search it came from has ended, and its panel still goes away.
    ASSERT_TRUE(Shows("Searching/Panel/Hint"));
    Press("BtnCancel");
    EXPECT_TRUE(Logged("No matchmaking in progress to cancel."));
    EXPECT_FALSE(Shows("Searching/Panel/Hint"));
}

TEST_F(WorkshopScreensTest, StepsFillALevelAndTheCardEvolvesItOnceForOnePrice) {
    Open();
    Press("BtnHeroes", 0.5);
    EXPECT_EQ(Text("Profile/Gems/Text"), "600");
    // Nine taps take the unit from its first step to its tenth, at 10 gems each: 600 - 90 = 510.
    for (int step = 2; step <= 10; ++step) Press("Unit/BtnStep");
    EXPECT_EQ(Text("Unit/Steps/Text"), "10/10");
    EXPECT_EQ(Text("Unit/BtnStep/Face/Body/Content/Caption"), "EVOLVE");
    EXPECT_EQ(Gems(), 510);

    // Only the gems of the evolve are left, so a second charge would go below zero.
    game::GameDataManager::PlayerMe().Currency.SetGem(10);
    Press("Unit/BtnStep", 2);
    EXPECT_EQ(Text("Evolved/Card/Title"), "Level 2");
    game->Tap("BtnEvolve");
    game->Frames(3);
    // The second tap comes three frames after the first, while the evolve is still under way.
    // Charged twice, the balance would be -10 rather than 0.
    game->Tap("BtnEvolve");
    game->Step(2);
    EXPECT_EQ(Gems(), 0);
    EXPECT_FALSE(Shows("BtnEvolve"));
    EXPECT_EQ(Text("Unit/Window/Level/Text"), "Level 2");
    EXPECT_EQ(Text("Unit/Steps/Text"), "0/20");
    EXPECT_EQ(Text("Unit/HP/Text"), "440");

    // Short of gems, nothing happens.
    Press("Unit/BtnStep");
    // The balance is 0 here, so both buttons have to refuse and leave the steps as they were.
    Press("Unit/BtnCooldown");
    EXPECT_EQ(Text("Unit/Steps/Text"), "0/20");
    EXPECT_FALSE(Shows("BtnEvolve"));
}

TEST_F(WorkshopScreensTest, CooldownArcherAndFortressRaiseTheirLevelsForGems) {
    Open();
    Press("BtnHeroes", 0.5);
    Press("Unit/BtnCooldown");
    EXPECT_EQ(Text("Unit/Cooldown/Text"), "9.9");
    // The fortress gets dearer by 5 each time: 5, 10 and 15 are paid here, and the button then
    // asks 20.
    for (int i = 0; i < 3; ++i) Press("BtnFortress");
    EXPECT_EQ(Text("Fortress/HP/Text"), "175");
    EXPECT_EQ(Text("BtnFortress/Face/Body/Content/PriceTag/Price"), "20");
    Press("BtnArcherUnit");
    Press("BtnArcherStat");
    EXPECT_EQ(Text("Archer/Units/Text"), "2");
    EXPECT_EQ(Text("Archer/Attack/Text"), "28");
    // That is 600 - 70 = 530, and the label is then compared with the same balance.
    EXPECT_EQ(Gems(), 600 - 10 - (5 + 10 + 15) - 20 - 10);
    EXPECT_EQ(Text("Profile/Gems/Text"), std::to_string(Gems()));
}

TEST_F(WorkshopScreensTest, TheRewardPaysAtEachOpeningAndTheUnitsStayOutOfTheRealGame) {
    // Past the tutorials, so that the real player is shown the menu rather than led into a battle.
    folder.Write("save.json", R"({"PlayerData": {"Data": {"KeyTutorial": )"
                              R"({"tutorialBattle": true, "tutorialLevelUpTurret": true}}}})");
    Open();
    Press("BtnReward");
    EXPECT_EQ(Text("RewardPopup/Panel/Items/Reward/Amount"), "5");
    Press("RewardPopup/Panel/BtnClose");
    Press("BtnReward");
    EXPECT_EQ(Gems(), 600 + 5 + 5);

    Press("BtnHome", 2);
    EXPECT_EQ(Scene(), "scene_main_menu");
    EXPECT_FALSE(game::GameConfigManager::ConfigHero().GetConfigRecordByPrefab("swordman_lv1"));
    EXPECT_FALSE(game::GameDataManager::PlayerMe().Inventory.GetItemInstance("swordman"));
    // The real player has no gems: neither the workshop's 600 nor the two rewards of 5 came along.
    EXPECT_EQ(Gems(), 0);
    for (const char* tab : {"TabCampaign", "TabGarage"}) {
        Press(tab, 1);
        for (const playtest::Widget& widget : game->Widgets()) {
            for (const char* unit : {"swordman", "spearman", "axeman", "archer", "fortress"}) {
                // Path and text are searched together in lower case, so a unit is found by its
                // widget's name or by its caption; a widget without text adds only its path.
                EXPECT_EQ(engine::ToLower(widget.path + " " + widget.text.value_or("")).find(unit),
                          std::string::npos)
                    << tab << ": " << widget.path;
            }
        }
    }
    Quit();
    // Read after the quit, so that whatever the game saves on its way out is covered too.
    EXPECT_EQ(folder.Read("save.json").find("swordman"), std::string::npos);
}

}  // namespace
}  // namespace test
