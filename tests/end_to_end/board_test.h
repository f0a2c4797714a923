#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "end_to_end/game_test.h"
#include "game_data/player/client_data_player.h"

namespace test {

/// A piece of a prepared board.
struct Placed {
    /// "Start", or a base kind of the price table: "T", "gatling_turret", "End_rocket".
    std::string type;
    int column = 0;
    int row = 0;
    /// Degrees anticlockwise.
    int turn = 0;
    int level = 1;
};

/// An unfinished battle. Without pieces there is nothing to restore, and only `chapter` counts.
struct PreparedBattle {
    std::vector<Placed> pieces = {{"Start", 0, 0}};
    /// See `BoardTest::Offer`. Without any, the tray keeps its own roll.
    std::vector<std::string> offers = {};
    int gold = 100;
    int chapter = 1;
    int wave = 1;
    int baseHP = 10;
};

/// A test of the battle scene, played by a player who has finished both tutorials.
///
///     Open({.pieces = {{"Start", 0, 0}, {"T", 1, 0, 90}}, .offers = {"L_lv2"}, .gold = 20});
///     Drag(OfferAt(0), TileAt(2, 0));
///     EXPECT_EQ(PieceOn(2, 0)["level"], 2);
class BoardTest : public GameTest {
protected:
    /// Saves `player` with that battle in the game's folder, starts the scene and waits until the
    /// screen is at rest.
    void Open(const PreparedBattle& battle = {});
    /// The same from whatever save the folder holds.
    void Resume();
    /// Replaces the tray's offers with these rows of the price table, such as "T_lv3". The
    /// remaining slots are empty.
    void Offer(const std::vector<std::string>& rows);

    /// Both wait until the piece has settled.
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void Turn(int column, int row);
    /// Presses the start button, and goes on past the warning if nothing is connected.
    void StartWave();
    /// Ends the wave by the debug key, and waits until the next setup phase is at rest.
    void SkipWave();

    engine::Vec2 TileAt(int column, int row) const;
    /// Also of an empty slot.
    engine::Vec2 OfferAt(int slot) const;

    /// The state's `board` and `battle`.
    nlohmann::json Board() const;
    nlohmann::json Battle() const;
    /// Null for an empty tile.
    nlohmann::json PieceOn(int column, int row) const;
    /// The offers as the price table names them; "" for an empty slot.
    std::vector<std::string> Offers() const;
    int Gold() const;

    /// Change it before `Open`.
    game::ClientDataPlayer player;
};

}  // namespace test
