/*
 * Checks that a battle's pipe board survives being saved and taken up again, and that damaged or
 * incomplete boards are repaired on loading. Open starts a battle from prepared pieces, the tests
 * change it by dragging, turning and playing waves, and Resume continues from what an earlier run
 * saved. Boards are compared through the JSON that Board returns, or as short strings from Pieces.
 */
#include "battle/flow/game_battle_manager.h"
#include "end_to_end/board_test.h"
#include "game_data/player/game_data_manager.h"
#include "pipe_board/pipe_line_manager.h"

namespace test {
namespace {

using namespace game;
using namespace testing;
using nlohmann::json;

class SavedBoardTest : public BoardTest {
protected:
    static const ClientDataPlayer& Live() { return GameDataManager::PlayerMe(); }

    /// Each as "kind column,row", column by column.
    std::vector<std::string> Pieces() const {
        // Tiles without a piece are left out, so an empty result means an empty board.
        std::vector<std::string> pieces;
        const json board = Board();
        for (const json& tile : board["tiles"]) {
            if (tile["piece"].is_null()) continue;
            pieces.push_back(fmt::format("{} {},{}", tile["piece"]["type"].get<std::string>(),
                                         tile["column"].get<int>(), tile["row"].get<int>()));
        }
        return pieces;
    }
};

TEST_F(SavedBoardTest, ANewBattleHasOneStartPieceWhichStaysAndIsSaved) {
    Open({.pieces = {}});
    const auto pieces = Pieces();
    ASSERT_THAT(pieces, ElementsAre(StartsWith("Start")));
    SkipWave();
    EXPECT_EQ(Pieces(), pieces);

    // A reference into the live record, so the check after the lost battle sees its new state and
    // not a copy from before.
    const DataPipeBattle& saved = Live().Data.KeyBattle.lastbattleData;
    EXPECT_EQ(saved.wave, 2);
    EXPECT_EQ(saved.pipeSetupData.size(), 1u);
    // The three offers are saved along with the board.
    EXPECT_EQ(saved.pipeOnCreate.size(), 3u);

    game->Press(engine::Key::Digit2);
    EXPECT_TRUE(saved.IsNullOrEmpty()) << "A lost battle cannot be taken up again";
}

TEST_F(SavedBoardTest, ABoardBuiltByHandComesBackInANewProcess) {
    PlayEarlier([&] {
        Open({.pieces = {{"Start", 0, 0}, {"Plus", 0, 1}},
              .offers = {"Plus", "gatling_turret", "L"},
              .chapter = 2,
              .wave = 3});
        // Dropping a Plus on a Plus merges them, which is why this tile is expected at level 2
        // later.
        Drag(OfferAt(0), TileAt(0, 1));
        Drag(OfferAt(1), TileAt(0, 2));
        Drag(OfferAt(2), TileAt(3, 2));
        Turn(3, 2);
        // A value set by hand, so that finding 7 after the restart shows it was loaded.
        GameBattleManager::Instance()->baseHP = 7;
        StartWave();
        // Memory does not outlast the earlier run, so the expected board is handed over as a file.
        folder.Write("tiles.json", Board()["tiles"].dump());
    });
    Resume();

    const json earlier = json::parse(folder.Read("tiles.json"));
    const json tiles = Board()["tiles"];
    // Only the pieces are compared. Other fields of a tile are left open.
    for (size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(tiles[i]["piece"], earlier[i]["piece"]);
    EXPECT_EQ(PieceOn(0, 1)["level"], 2);
    EXPECT_EQ(PieceOn(0, 2)["paths"], 1);
    EXPECT_EQ(PieceOn(3, 2)["turn"], 90);
    // Gold spent before the restart stays spent: 70 of 100 remain.
    EXPECT_EQ(Gold(), 100 - 10 - 15 - 5);
    EXPECT_EQ(Live().Statistic.LevelMap, 2);
    EXPECT_EQ(Live().Statistic.Wave, 3);
    EXPECT_EQ(Battle()["baseHP"], 7);

    StartWave();
    EXPECT_EQ(Battle()["turrets"].size(), 1u);
    SkipWave();
    EXPECT_THAT(Battle()["turrets"], IsEmpty());
}

TEST_F(SavedBoardTest, APieceThatIsStillTurningIsSavedSquare) {
    Open({.pieces = {{"Start", 0, 0}, {"L", 2, 2}}});
    game->Tap(TileAt(2, 2));
    // Stops partway through the turn. The save must hold the final 90 degrees and not the angle
    // reached so far.
    game->Frames(3);
    PipeLineManager::instance->SaveData();
    EXPECT_EQ(Live().Data.KeyBattle.lastbattleData.pipeSetupData.at(1).rot.z, 90);
}

TEST_F(SavedBoardTest, EntriesThatCannotBePlacedAreSkipped) {
    // Three entries can be placed. The rest fail on a taken tile, a place off the grid, an unknown
    // kind, a level without configuration or a second start piece. The L of level 9 must leave its
    // tile free, because the last entry needs it, and that one is found despite its lower case.
    Open({.pieces = {{"Start", 1, 1},
                     {"T", 2, 2},
                     {"gatling_turret", 2, 2},
                     {"L", -1, 0},
                     {"L", 0, 99},
                     {"Teapot", 3, 3},
                     {"L", 3, 3, 0, 9},
                     {"Start", 0, 0},
                     {"plus", 3, 3}}});
    EXPECT_THAT(Pieces(), ElementsAre("Start 1,1", "T 2,2", "Plus 3,3"));
    EXPECT_THAT(PipeLineManager::instance->pipeEnds, IsEmpty());
    // Three pieces and three offers make six, so a skipped entry leaves no object behind, not even
    // an inactive one.
    EXPECT_EQ(engine::FindAll<PipeLine>(engine::Search::All).size(), 6u) << "Three, and the offers";
    EXPECT_TRUE(Logged("gatling_turret at (2, 2): its tile is taken"));
    EXPECT_TRUE(Logged("L at (0, 99): it is off the grid"));
    EXPECT_TRUE(Logged("GetPipeLine: configCost is null, type: L, level: 9"));
}

TEST_F(SavedBoardTest, AMissingStartPieceTakesAFreeTileOrMakesOne) {
    // First a board with only the tile at 3,1 free, which the start piece takes. Then one with all
    // 81 tiles full, where it replaces the piece at 0,0.
    for (const bool full : {false, true}) {
        PlayEarlier([&] {
            PreparedBattle battle{.pieces = {}};
            for (int column = 0; column < 9; ++column) {
                for (int row = 0; row < 9; ++row) {
                    if (full || column != 3 || row != 1) {
                        battle.pieces.push_back({"L", column, row});
                    }
                }
            }
            Open(battle);
            EXPECT_THAT(Pieces(), Contains(full ? "Start 0,0" : "Start 3,1"));
            // Either way, each tile ends up with one saved piece, so the replaced one is no longer
            // in the save.
            EXPECT_EQ(Live().Data.KeyBattle.lastbattleData.pipeSetupData.size(),
                      Board()["tiles"].size());
        });
    }
}

}  // namespace
}  // namespace test
