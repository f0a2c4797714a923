/*
 * Plays the first wave in two sessions of one player and checks that a new kind of zombie is
 * announced in the first only, and that its card stops the game time while open.
 */
#include "end_to_end/board_test.h"
#include "game_data/player/game_data_manager.h"

namespace test {
namespace {

using namespace game;

class NewEnemyTest : public BoardTest {
protected:
    bool Announced() const { return Shows("Banners/Banner/Text"); }
};

TEST_F(NewEnemyTest, AKindIsAnnouncedOncePerPlayerAndItsCardPausesTheGame) {
    PlayEarlier([&] {
        Open();
        StartWave();
        ASSERT_TRUE(game->StepUntil([&] { return Announced(); }, 3));
        EXPECT_EQ(game->Find("Banners/Banner/Text")->text, "New Enemy Appears!");
        EXPECT_TRUE(
            GameDataManager::PlayerMe().Data.KeyActivity.notifiedZombies.contains("zombie_walker"));

        game->Tap("Thumbnail");
        game->Step(0.6);
        EXPECT_EQ(game->State()["timeScale"], 0);
        EXPECT_EQ(game->Find("ZombieCard/Panel/Name")->text, "Walker");
        EXPECT_EQ(game->Find("Health/Text")->text, "60");
        // Five seconds would outlast the banner if it did not depend on the paused time, since it
        // leaves within 4 once the card is closed.
        game->Step(5);
        EXPECT_TRUE(Announced()) << "The banner waits while the card is open";
        game->Tap("BtnClose");
        EXPECT_EQ(game->State()["timeScale"], 1);
        game->Step(0.5);
        EXPECT_FALSE(Shows("ZombieCard/Panel/Name"));
        EXPECT_FALSE(Shows("Thumbnail")) << "The card took the thumbnail's place";

        ASSERT_TRUE(game->StepUntil([&] { return !Announced(); }, 4));
        game->Step(6);
        // A second zombie must really have come, or the missing banner would prove nothing.
        EXPECT_GE(Battle()["spawned"], 2);
        EXPECT_FALSE(Announced()) << "The next walker is no news";
    });
    Resume();
    StartWave();
    // The first session announced the walker within this same time.
    game->Step(3);
    EXPECT_FALSE(Announced());
}

}  // namespace
}  // namespace test
