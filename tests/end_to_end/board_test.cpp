/*
 * Turns a prepared battle into a save file, starts the battle scene from it, and gives tests
 * gestures on the board and readings of its state. Open writes the save before Resume starts the
 * scene, and changes the tray only afterwards, when there is one. Gestures step the game until
 * pieces have settled, while readings come from the playtest descriptions or from the live
 * managers. Whatever goes through PipeLineManager::instance needs the scene to be running.
 */
#include "end_to_end/board_test.h"

#include <fstream>

#include "game_data/config/config_pipe_cost.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/game_data_manager.h"
#include "pipe_board/pipe_line_manager.h"
#include "pipe_board/ui_setup_pipe.h"
#include "playtest/battle_state.h"
#include "playtest/board_state.h"

namespace test {

using namespace game;
using engine::Vec2;
using nlohmann::json;

namespace {

constexpr double ScreenSettleSeconds = 1.5;
constexpr double PieceSettleSeconds = 0.5;

UISetupPipe& Tray() {
    return *PipeLineManager::instance->uiBattleSetup;
}

// Only the third angle carries the turn: {"T", 1, 0, 90} becomes slot {1, 0}, angles {0, 0, 90},
// type "T", level 1.
DataPipeBattle ToSavedBoard(const PreparedBattle& battle) {
    DataPipeBattle saved;
    saved.chapter = battle.chapter;
    saved.wave = battle.wave;
    saved.currentGold = battle.gold;
    for (const Placed& piece : battle.pieces) {
        saved.pipeSetupData.push_back(
            {{piece.column, piece.row}, {0, 0, piece.turn}, piece.type, piece.level});
    }
    return saved;
}

}  // namespace

void BoardTest::Open(const PreparedBattle& battle) {
    // With a tutorial still open, the controls would be locked to the test.
    player.Data.KeyTutorial = {.tutorialLevelUpTurret = true, .tutorialBattle = true};
    player.Statistic.LevelMap = battle.chapter;
    player.Data.KeyBattle.lastbattleData = ToSavedBoard(battle);
    player.Data.KeyBattle.lastHP = battle.baseHP;
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Resume starts the game.
    std::ofstream(options.dataFolder / "save.json") << SaveFileOf(player);
    Resume();
    if (!battle.offers.empty()) Offer(battle.offers);
}

void BoardTest::Resume() {
    Start("scene_battle");
    game->Step(ScreenSettleSeconds);
}

// An unknown name ends this function with a fatal failure after the tray has been cleared, and the
// caller carries on from there.
void BoardTest::Offer(const std::vector<std::string>& rows) {
    Tray().ClearListPipe();
    std::vector<engine::Ref<PipeLine>> offers;
    for (const std::string& name : rows) {
        const auto* row = GameConfigManager::ConfigPipeCost().GetConfigByPipeName(name);
        ASSERT_TRUE(row) << "The price table has no " << name;
        offers.push_back(PipeLineManager::instance->CreatePiece(*row));
    }
    Tray().AddListPipe(offers);
    game->Frames();
}

void BoardTest::Drag(Vec2 from, Vec2 to) {
    game->Drag(from, to);
    game->Step(PieceSettleSeconds);
}

void BoardTest::Turn(int column, int row) {
    game->Tap(TileAt(column, row));
    game->Step(PieceSettleSeconds);
}

void BoardTest::StartWave() {
    // Asked twice: right after the first tap, and again once the warning has been passed. A
    // connected board begins at once, and the second button is never looked for.
    const auto begun = [&] { return Battle()["state"] == "Battle"; };
    game->Tap("BtnStart");
    if (begun()) return;
    game->Step(PieceSettleSeconds);
    game->Tap("BtnContinueAnyway");
    ASSERT_TRUE(begun());
}

void BoardTest::SkipWave() {
    game->Press(engine::Key::Digit1);
    ASSERT_TRUE(game->StepUntil([&] { return Battle()["state"] == "Setup"; }, 5));
    game->Step(ScreenSettleSeconds);
}

Vec2 BoardTest::TileAt(int column, int row) const {
    return PipeLineManager::instance->GetSlot(column, row)->Position();
}

Vec2 BoardTest::OfferAt(int slot) const {
    return Tray().listPipe->Child(slot).Position();
}

json BoardTest::Board() const {
    return playtest::DescribeBoard();
}

json BoardTest::Battle() const {
    return playtest::DescribeBattle();
}

json BoardTest::PieceOn(int column, int row) const {
    // Tiles are listed column by column, from row 0 up. With a map height of 5, column 2 and row 3
    // give 2 * 5 + 3 = 13. An index past the end throws.
    return Board()["tiles"].at(column * PipeLineManager::instance->mapHeight + row)["piece"];
}

std::vector<std::string> BoardTest::Offers() const {
    std::vector<std::string> names;
    for (const engine::Ref<PipeLine>& offer : Tray().pipeLines) {
        // Bought and absent offers keep their place as "", so an index here remains the slot's
        // number.
        names.push_back(offer && !offer->isBought ? offer->configPipeCost->Name : "");
    }
    return names;
}

int BoardTest::Gold() const {
    return GameDataManager::PlayerMe().Currency.GoldBattle();
}

}  // namespace test
