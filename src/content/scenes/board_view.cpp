#include "content/scenes/board_view.h"

#include "content/scenes/battle_world.h"
#include "content/scenes/board_tray.h"
#include "content/templates/board_looks.h"
#include "content/templates/board_pieces.h"
#include "content/theme/sort_order.h"
#include "content/theme/theme.h"
#include "pipe_board/pipe_line_manager.h"
#include "pipe_board/ui_setup_pipe.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

constexpr float RailHeight = 32;
constexpr float FeedPipeX = -454;
constexpr float TrayPieceScale = 1.04f;

/// The three layers of the board share this place: midway between the field and the tray.
Place GridPlace() {
    return Centered(5 * BoardTileSize, 5 * BoardTileSize, 0, -1);
}

/// Comes down from the rail, however far above the board that is. Returns its gauge's needle.
SceneObject& AddFeedPipe(SceneObject& bench) {
    constexpr float BelowMiddle = 35;
    const Place reach{{0, 0.5f}, {0, 1}, {116, -BelowMiddle / 2}, {136, BelowMiddle}};
    AddPicture(bench, "FeedPipe", reach, "feed_pipe");
    AddPicture(bench, "Clamp", At(48, 66, 76, 28), "feed_clamp");
    AddPicture(bench, "Clamp", Centered(76, 28, FeedPipeX, -91), "feed_clamp");
    Image& gauge = AddPicture(bench, "Gauge", Centered(124, 124, FeedPipeX, -221), "gauge");
    return AddPicture(gauge, "Needle", Centered(80, 80), "gauge_needle").Object();
}

SceneObject& AddBoardPanel(SceneObject& bench, PipeLineManager& board) {
    SceneObject& panel = AddGroup(bench, "Board", GridPlace());
    AddPanel(panel, "Frame", Stretched(-25, -21, -25, -31), Surface::Frame);
    board.bgPipe = AddGroup(panel, "Bounds", Stretched(-BoardTileSize / 2));
    board.board = LoadSprite("board_bed");
    board.DisplayMap = AddGroup(panel, "Tiles");
    for (const float right : {-357.0f, 357.0f}) {
        for (const float down : {-353.0f, 353.0f}) {
            AddPicture(panel, "Screw", Centered(40, 40, right, down), "screw");
        }
    }
    return panel;
}

/// A drag turns the button's own picture deep red or half clear. A second picture lies under that
/// one, so that the button stays solid, and the bin and the caption keep their colours.
SceneObject& AddSellPanel(SceneObject& bench, PipeLineManager& board) {
    SceneObject& panel = AddGroup(bench, "Sell", Centered(130, 196, 457, 263));
    const Place body = Stretched(-3, -3, -3, -7);
    const std::string picture = SpriteName("button", Hue::Red);
    AddPicture(panel, "Backing", body, picture);

    SceneObject& button = AddGroup(panel, "BtnSell");
    button.Add<Button>();
    AddPicture(button, "Body", body, picture);
    // Above the button, where the dragged piece does not cover it.
    AddText(button, "Refund", AcrossTop(-76, 60), "", text::Heading.Golden())
        .Object()
        .SetActive(false);
    AddIcon(button, "Icon", TopCenter(24, 96, 96), "icon_bin");
    AddText(button, "Caption", AcrossTop(124, 44), "SELL");
    board.btnSellPipe = button;
    return panel;
}

}  // namespace

BoardView AddBoardView() {
    SceneObject& canvas = CreateCanvas("Workshop", order::Page);
    AddBackdrop(canvas, Stretched(0, BattleViewHeight, 0, 0)).sprite = LoadSprite("backdrop_panel");
    SceneObject& bench = AddGroup(canvas, "Bench", Stretched(0, BattleViewHeight, 0, TrayHeight));
    auto& pressure = bench.Add<PressureLook>();
    pressure.needle = AddFeedPipe(bench);
    AddRail(canvas, AcrossTop(BattleViewHeight - RailHeight / 2, RailHeight));

    auto& board = canvas.Add<PipeLineManager>();
    SupplyBoardTemplates(board);
    board.scaleBottom = TrayPieceScale;
    SceneObject& boardPanel = AddBoardPanel(bench, board);
    board.DisplayHighlight = AddGroup(bench, "Highlights", GridPlace());
    board.DisplayDeploy = AddGroup(bench, "Pieces", GridPlace());
    board.PoolBullet = AddGroup(bench, "Bubbles", GridPlace());
    board.DragRegion = CreateCanvas("DragRegion", order::Airborne);

    SceneObject& sellPanel = AddSellPanel(bench, board);
    pressure.sellButton = sellPanel.Add<CanvasGroup>();
    UISetupPipe& tray = AddBoardTray(canvas);
    board.uiBattleSetup = tray;

    return {board,
            sellPanel,
            boardPanel,
            *board.DisplayHighlight,
            *board.DisplayDeploy,
            tray.Object(),
            *tray.ammoContainer};
}

}  // namespace game
