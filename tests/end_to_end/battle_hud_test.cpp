/*
 * Checks the battle screen against the running battle: labels and bars, the fire button that
 * replaces the start button during a wave, and the boss announcement. Each test opens a prepared
 * battle, starts the wave and steps the game, then compares the widgets on show with the battle's
 * own numbers.
 */
#include "battle/flow/game_battle_manager.h"
#include "battle/flow/tutorial_hooks.h"
#include "battle/turrets/unit_turret.h"
#include "end_to_end/board_test.h"
#include "screens/battle/ui_battle.h"

namespace test {
namespace {

using game::UnitTurret;

class BattleHudTest : public BoardTest {
protected:
    // A missing label reads as "hidden", so one comparison covers both text and visibility.
    std::string Text(const std::string& widget) const {
        const auto label = game->Find(widget + "/Text");
        return label ? label->text.value() : "hidden";
    }
    float Fill(const std::string& bar) const {
        return game->Find(bar + "/Fill").value().fill.value();
    }
    // Leaves the finger down; the test has to call Up itself.
    void HoldFire() { game->Down(game->FindPressable("BtnFreeFire").value().rect.Center()); }
};

TEST_F(BattleHudTest, ShowsARestoredBattleAndFollowsItsNumbers) {
    Open({.gold = 77, .chapter = 2, .wave = 3, .baseHP = 6});
    EXPECT_EQ(Text("Gold"), "77");
    EXPECT_EQ(Text("Wave"), "Wave 3/10");
    EXPECT_EQ(Text("BaseHP"), "6");
    EXPECT_FLOAT_EQ(Fill("BaseHP"), 0.6f);
    EXPECT_EQ(Text("ZombiesLeft"), "hidden");
    EXPECT_EQ(game::UIBattle::Instance()->mapContainer->ChildCount(), 1);

    game->Tap("BtnReroll");
    EXPECT_LT(Gold(), 77);
    EXPECT_EQ(Text("Gold"), std::to_string(Gold()));

    StartWave();
    game->Frames();
    const int spawned = Battle()["spawned"];
    EXPECT_EQ(Text("ZombiesLeft"), std::to_string(spawned));
    const auto battle = game::GameBattleManager::Instance();
    // Waits for the first zombie to get through, which takes the base from 6 to 5 and, after some
    // frames, the count of zombies left down by one.
    ASSERT_TRUE(game->StepUntil([&] { return battle->baseHP == 5; }, 60));
    EXPECT_EQ(Text("BaseHP"), "5");
    game->Frames();
    EXPECT_EQ(Text("ZombiesLeft"), std::to_string(spawned - 1));

    // A wave beyond the last is shown as the last, so 11 reads as 10/10.
    game::UIBattle::Instance()->ChangeWave(11);
    EXPECT_EQ(Text("Wave"), "Wave 10/10");
}

TEST_F(BattleHudTest, TheFireButtonTakesTheTraysPlaceAndAHoldEndsWithTheWave) {
    Open();
    const engine::Vec2 home = game->FindPressable("BtnStart").value().rect.Center();
    EXPECT_FALSE(Shows("BtnFreeFire"));

    StartWave();
    game->Step(1);
    EXPECT_FALSE(Shows("BtnStart"));
    HoldFire();
    EXPECT_TRUE(UnitTurret::FreeFire);
    // Sliding off the button does not end the hold; only lifting the finger does, or the end of
    // the wave, as SkipWave shows below.
    game->Move({540, 1500});
    EXPECT_TRUE(UnitTurret::FreeFire);
    game->Up();
    EXPECT_FALSE(UnitTurret::FreeFire);

    HoldFire();
    SkipWave();
    EXPECT_FALSE(UnitTurret::FreeFire);
    EXPECT_FALSE(Shows("BtnFreeFire"));
    game->Up();
    EXPECT_EQ(game->FindPressable("BtnStart").value().rect.Center(), home);
}

TEST_F(BattleHudTest, TheTutorialKeepsTheFireButtonBackAndHearsItsPress) {
    Open();
    // The player has finished both tutorials, so the director does nothing by itself.
    game::TutorialHooks& director = *game::TutorialHooks::Find();
    int presses = 0;
    director.OnFreeFire.Add(nullptr, [&] { ++presses; });
    director.IsHideFreeFire = true;

    StartWave();
    game->Step(1);
    EXPECT_FALSE(Shows("BtnFreeFire"));
    // Once the button has appeared, setting the flag again no longer hides it, so the tap must
    // still reach it.
    director.IsHideFreeFire = false;
    game->Frames();
    director.IsHideFreeFire = true;
    game->Frames();
    game->Tap("BtnFreeFire");
    EXPECT_EQ(presses, 1);
}

TEST_F(BattleHudTest, ABossIsAnnouncedInAPauseAndThenHasABar) {
    Open({.pieces = {{"Start", 0, 0}, {"Straight", 1, 0}, {"gatling_turret", 2, 0}}, .wave = 5});
    StartWave();
    game->Step(3);
    EXPECT_TRUE(Shows("Banner/Boss"));
    // Battle time stands still during the announcement, yet Step still moves it along, so one more
    // second brings the time scale back to 1.
    EXPECT_EQ(game->State()["timeScale"], 0);
    EXPECT_TRUE(Battle()["zombies"].empty());
    EXPECT_FALSE(game->FindPressable("BtnFreeFire"));
    EXPECT_TRUE(Played("sfx_alert_2"));

    game->Step(1);
    EXPECT_EQ(game->State()["timeScale"], 1);
    EXPECT_FALSE(Shows("Banner/Background"));

    ASSERT_TRUE(game->StepUntil([&] { return Shows("BossBar"); }, 5));
    EXPECT_TRUE(game->StepUntil([&] { return Fill("BossBar") < 1; }, 40));
    game->Press(engine::Key::Digit1);
    EXPECT_FALSE(Shows("BossBar"));
}

}  // namespace
}  // namespace test
