/*
 * Plays waves on a board without any pieces and checks that the base falls to the zombies by the
 * third.
 */
#include "end_to_end/board_test.h"

namespace test {
namespace {

using nlohmann::json;

/// A wave of the first chapter is over well within this much game time.
constexpr double LongestWave = 120;

using IdleBoard = BoardTest;

TEST_F(IdleBoard, ABoardWithNothingConnectedLosesTheFirstChapterByItsThirdWave) {
    Open({.pieces = {}});
    ASSERT_EQ(Board()["tiles"].size(), 25u);
    int wave = 1;
    // The counter outlives the loop because the result is the wave that ended the game. Without a
    // game over it would leave at 6 and fail the limit of 3.
    for (; wave <= 5; ++wave) {
        SCOPED_TRACE(wave);
        StartWave();
        ASSERT_EQ(Battle()["state"], "Battle");
        EXPECT_TRUE(Battle()["turrets"].empty());
        const auto over = [&] { return Battle()["state"] != "Battle"; };
        ASSERT_TRUE(game->StepUntil(over, LongestWave));
        if (Battle()["state"] == "OnGameOver") break;
        ASSERT_TRUE(game->StepUntil([&] { return Battle()["state"] == "Setup"; }, 5));
        game->Step(1);
    }
    EXPECT_LE(wave, 3) << "the zombies alone must take the base";
    EXPECT_EQ(Battle()["baseHP"], 0);
}

}  // namespace
}  // namespace test
