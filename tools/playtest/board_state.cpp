/*
 * Describes the pipe board as JSON in three parts: the tiles with the pieces on them, the tray of
 * offers and the ammunition of the running bubbles. DescribeBoard finds the board through its
 * static instance and hands it down to the helpers. Positions go through ToJson, so they are
 * rounded like those in the rest of the state.
 */
#include "playtest/board_state.h"

#include <nlohmann/json.hpp>

#include "pipe_board/bullet_flow.h"
#include "pipe_board/pipe_line_manager.h"
#include "pipe_board/ui_setup_pipe.h"
#include "playtest/state.h"

namespace playtest {

using namespace game;
using engine::Ref;
using engine::Vec2;
using nlohmann::json;

namespace {

// A piece without an icon counts as lit; one with an icon is lit only while the icon's red is
// exactly 1. `paths` appears on end pieces alone.
json DescribePiece(PipeLineManager& board, const PipeLine& piece) {
    json described = {{"type", piece.KindName()},
                      {"level", piece.level()},
                      {"turn", piece.QuarterTurn()},
                      {"lit", !piece.icon || piece.icon->color.r == 1}};
    if (piece.IsEnd()) described["paths"] = board.CountPaths(piece);
    return described;
}

json DescribeTiles(PipeLineManager& board) {
    json tiles = json::array();
    for (const Ref<TilePipe>& tile : board.slots) {
        // An empty tile is still listed, with a null `piece`.
        tiles.push_back({{"column", tile->position.x},
                         {"row", tile->position.y},
                         {"at", ToJson(Vec2(tile->Position()))},
                         {"piece", tile->pipe ? DescribePiece(board, *tile->pipe) : json()}});
    }
    return tiles;
}

// A missing or bought offer becomes null rather than being dropped, so the other offers keep their
// index in the tray.
json DescribeOffer(const Ref<PipeLine>& offer) {
    if (!offer || offer->isBought) return nullptr;
    return {{"type", offer->KindName()},
            {"level", offer->level()},
            {"cost", offer->cost},
            {"at", ToJson(Vec2(offer->Position()))}};
}

}  // namespace

json DescribeBoard() {
    if (!PipeLineManager::instance) return nullptr;
    PipeLineManager& board = *PipeLineManager::instance;
    json tray = json::array();
    for (const Ref<PipeLine>& offer : board.uiBattleSetup->pipeLines) {
        tray.push_back(DescribeOffer(offer));
    }
    json bubbles = json::array();
    // Only the ammunition is given, one number for each bubble.
    for (const Ref<BulletFlow>& bubble : board.RunningBubbles()) bubbles.push_back(bubble->numAmmo);
    return {{"tiles", DescribeTiles(board)}, {"tray", tray}, {"bubbles", bubbles}};
}

}  // namespace playtest
