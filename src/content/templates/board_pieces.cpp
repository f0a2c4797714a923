/*
 * Builds the board's tile, bubble and pieces as templates and hands them to the board. A piece's
 * builder adds the rule component first, then AddBase gives it openings, a grab area and a
 * PieceLook, and the kind's own pictures follow. Each builder has to leave `icon` set, because
 * PieceLook reads it without a check. Registering and supplying go through the same kinds and the
 * same path function, and registering has to come first.
 */
#include "content/templates/board_pieces.h"

#include "content/templates/board_looks.h"
#include "content/templates/special_pieces.h"
#include "content/theme/basics.h"
#include "engine/scene/templates.h"
#include "pipe_board/bullet_flow.h"
#include "pipe_board/pipe_income.h"
#include "pipe_board/pipe_line_manager.h"
#include "pipe_board/pipe_x2.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

struct Gate {
    std::string_view name;
    Vec2 direction;
};

constexpr Gate North{"gate_up", {0, 1}};
constexpr Gate East{"gate_right", {1, 0}};
constexpr Gate South{"gate_down", {0, -1}};
constexpr Gate West{"gate_left", {-1, 0}};

struct PlainPipe {
    PipeLineType type;
    std::vector<Gate> gates;
    /// On the pipe's axis.
    Vec2 mid{0};
};

const std::vector<Gate> AllSides{North, East, South, West};
const PlainPipe StraightPipe{PipeLineType::Straight, {West, East}};
const PlainPipe PlainPipes[] = {
    StraightPipe,
    {PipeLineType::L, {North, East}, {10, 10}},
    {PipeLineType::T, {West, East, South}},
    {PipeLineType::Plus, AllSides},
};

// One entry per level, lowest first. SupplyBoardTemplates reads them by index up to 4, and the
// first, fully transparent, is what a new piece starts with.
constexpr std::array LevelGlows{palette::White.WithAlpha(0), palette::White.WithAlpha(0.3f),
                                palette::PaleGold.WithAlpha(0.55f), Color::Hex(0xC08CFF, 0.7f),
                                palette::Red.WithAlpha(0.7f)};
constexpr Color BrassPrint = Color::Hex(0x5A2E0E);
constexpr TextLook PlateText = text::Body.Sized(22).WithoutOutline();

/// The flanges' outlines reach a little over the tile's edges.
constexpr float ArtSize = 148;
constexpr float WindowSize = 98;
constexpr int RoundsBeforeIncome = 5;

std::string TemplatePath(PipeLineType type) {
    // Both registering and loading get the path here, so the two can't drift apart.
    return "Board/" + MemberName(type);
}

std::string PipePicture(PipeLineType type, int level) {
    // Straight and 2 give "pipe_straight_lv2"; a sprite by that name has to exist for each shape
    // and level asked for.
    return fmt::format("pipe_{}_lv{}", ToLower(MemberName(type)), level);
}

Place Square(float side, float down = 0) {
    return Centered(side, side, 0, down);
}

/// What every kind has: its openings, its grab area and the cell under it.
PieceLook& AddBase(PipeLine& piece, PipeLineType type, const std::vector<Gate>& gates) {
    SceneObject& root = piece.Object();
    piece.type = type;
    piece.selectedPipe = LoadSprite("tile_highlight");
    for (const Gate& gate : gates) {
        // Half of 140 puts an opening on the tile's edge: North at (0, 70), West at (-70, 0). On
        // tiles set edge to edge, the facing openings of two neighbours meet at one point.
        const Vec3 edge{gate.direction * (BoardTileSize / 2), 0};
        piece.gates.push_back(root.AddChild(std::string(gate.name), edge));
    }
    // Transparent, but it takes the pointer, so a drag can start where the piece draws nothing.
    root.Add<Image>(nullptr, palette::White.WithAlpha(0)).takesPointer = true;
    root.Add<DragPipe>().pipe = piece;

    auto& look = root.Add<PieceLook>();
    look.piece = piece;
    look.cell = AddPanel(root, "Cell", Square(132), Surface::LitSlot);
    look.levelGlow = AddPicture(root, "bg", Square(BoardTileSize), "glow", LevelGlows.front());
    look.upright.push_back(look.cell->Object());
    return look;
}

// The kind and the shape are separate: Straight_X2 keeps its own type for the rules but borrows
// StraightPipe's openings, middle and picture. The picture is named after the shape, so a badged
// kind needs no pipe pictures of its own.
PieceLook& AddPipe(PipeLine& piece, PipeLineType type, const PlainPipe& shape, int level) {
    PieceLook& look = AddBase(piece, type, shape.gates);
    piece.mid = piece.Object().AddChild("mid", {shape.mid, 0});
    piece.icon = AddPicture(piece, "Icon", Square(ArtSize), PipePicture(shape.type, level));
    return look;
}

/// A straight pipe with an upright badge on it, which is returned.
Image& AddBadgedPipe(PipeLine& piece, PipeLineType type, int level, std::string_view sprite) {
    PieceLook& look = AddPipe(piece, type, StraightPipe, level);
    // The sprite's own width sets both sides of the badge, so the name has to resolve to a sprite.
    Image& badge = AddPicture(piece, "Badge", Square(LoadSprite(sprite)->size.x), sprite);
    look.upright.push_back(badge.Object());
    return badge;
}

void BuildDoubler(SceneObject& root) {
    Image& badge =
        AddBadgedPipe(root.Add<Pipe_x2>(), PipeLineType::Straight_X2, 2, "piece_doubler");
    AddText(badge, "Factor", Square(80, -2), "x2", text::Body.Sized(40).Golden());
}

void BuildIncome(SceneObject& root) {
    auto& piece = root.Add<Pipe_Income>();
    piece.BulletRequired = RoundsBeforeIncome;
    Image& badge = AddBadgedPipe(piece, PipeLineType::Straight_Income, 1, "piece_income");
    piece.img_progressBar = AddPicture(badge, "Charge", Square(80), "circle", palette::Shade);
    piece.img_progressBar->fill = Fill::Radial;
    piece.img_progressBar->fillReversed = true;
    AddIcon(badge, "Coin", Square(68, -2), "icon_reward_GO");
}

void BuildStart(SceneObject& root) {
    auto& piece = root.Add<PipeLine>();
    AddBase(piece, PipeLineType::Start, AllSides);
    piece.icon = AddPumpPicture(root, "Icon");
}

/// A portrait in a frame, with the rate label over its lower edge.
void AddEnd(PipeLine& piece, PipeLineType type, std::string_view frame, std::string_view portrait) {
    PieceLook& look = AddBase(piece, type, AllSides);
    AddPicture(piece, "Frame", Square(ArtSize), frame);
    piece.icon = AddIcon(piece, "Icon", Square(WindowSize, -4), portrait);
    look.ratePlate = AddStrip(piece, "Plate", Centered(94, 28, 0, 45), "capsule", palette::Ink);
    // Hides the plate's image and not its object, which would take the label inside it along.
    // PieceLook turns the image on once the label is active and has text; until then the "0.00/s"
    // stays unseen.
    look.ratePlate->SetEnabled(false);
    piece.txtAmmo = AddText(*look.ratePlate, "Rate", Stretched(4, 0, 4, 0), "0.00/s", PlateText);
    piece.txtAmmo->Object().SetActive(false);
}

/// Its bar is full after every conversion, so a veil would hide the turret most of the time.
void BuildTurretEnd(SceneObject& root) {
    auto& piece = root.Add<PipeLine>();
    AddEnd(piece, PipeLineType::End, "piece_turret", "assault_turret");
    piece.img_progressBar =
        AddStrip(root, "Charge", Centered(84, 12, 0, 46), SpriteName("fill", Hue::Blue));
}

/// Its veil lifts as it charges, and again as it cools down.
void BuildSpecialEnd(SceneObject& root, PipeLineType type) {
    PipeLine& piece = AddSpecialPiece(root, type);
    AddEnd(piece, type, "piece_special", "item_" + ToLower(MemberName(type)));
    // The veil is a child of the icon, which sits at -4, so its own 4 brings it back to the middle
    // of the piece.
    Image& veil =
        AddPicture(*piece.icon, "Charge", Square(WindowSize, 4), "rounded", palette::Shade);
    veil.fill = Fill::Radial;
    veil.fillReversed = true;
    piece.img_progressBar = veil;
}

void BuildPiece(SceneObject& root, PipeLineType type) {
    root.Add<RectTransform>().SetSize(Vec2{BoardTileSize});
    // Plain shapes are found in the table and built at level 1; the switch sees only the kinds
    // that are not in it.
    for (const PlainPipe& pipe : PlainPipes) {
        if (pipe.type != type) continue;
        AddPipe(root.Add<PipeLine>(), type, pipe, 1);
        return;
    }
    switch (type) {
        case PipeLineType::Start: return BuildStart(root);
        case PipeLineType::End: return BuildTurretEnd(root);
        case PipeLineType::Straight_X2: return BuildDoubler(root);
        case PipeLineType::Straight_Income: return BuildIncome(root);
        // A kind not named above counts as a special end, so a new one lands here and needs an
        // "item_" icon and a component from AddSpecialPiece.
        default: return BuildSpecialEnd(root, type);
    }
}

void BuildTile(SceneObject& root) {
    root.Add<RectTransform>().SetSize(Vec2{BoardTileSize});
    root.Add<Image>(LoadSprite("tile")).takesPointer = true;
    root.Add<TilePipe>();
}

/// Thousands are made with the board, so it is only two objects.
void BuildBubble(SceneObject& root) {
    root.Add<RectTransform>().SetSize(Vec2{88});
    auto& bubble = root.Add<BulletFlow>();
    bubble.txtNumAmmo = AddText(root, "Count", Centered(64, 40), "x1", text::Small);

    // BubbleLook reads its bubble and picture without a check as soon as it is enabled, so all
    // four fields have to be filled here.
    auto& look = root.Add<BubbleLook>();
    look.bubble = bubble;
    look.single = LoadSprite("bubble");
    look.several = LoadSprite("bubble_rich");
    look.picture = root.Add<Image>(look.single);
}

std::vector<PipeLineType> AllKinds() {
    std::vector<PipeLineType> kinds;
    // Casting the index works only while the enum's values run from 0 without gaps, in the order
    // of its names.
    for (size_t i = 0; i < MemberNames(PipeLineType{}).size(); ++i) {
        kinds.push_back(static_cast<PipeLineType>(i));
    }
    return kinds;
}

}  // namespace

Image& AddPumpPicture(SceneObject& parent, std::string name) {
    Image& pump = AddPicture(parent, std::move(name), Square(184), "piece_start");
    AddText(pump, "Plate", Centered(104, 30, 0, 39), "AMMO", PlateText.Tinted(BrassPrint));
    return pump;
}

void RegisterBoardTemplates() {
    RegisterTemplate("Board/tile", BuildTile);
    RegisterTemplate("Board/bubble", BuildBubble);
    for (const PipeLineType type : AllKinds()) {
        // The kind is captured by value, since a builder may run after the loop variable is gone.
        RegisterTemplate(TemplatePath(type), [type](SceneObject& root) { BuildPiece(root, type); });
    }
}

void SupplyBoardTemplates(PipeLineManager& board) {
    board.pipeSlot = LoadTemplate("Board/tile");
    board.bulletSpawn = LoadTemplate("Board/bubble");
    for (const PipeLineType type : AllKinds()) {
        // Pushed in the enum's order, so for a list that starts empty the index of a template
        // equals its kind's value.
        board.listPipe.push_back(LoadTemplate(TemplatePath(type)));
    }
    board.colorCommon = LevelGlows[0];
    board.colorRare = LevelGlows[1];
    board.colorEpic = LevelGlows[2];
    board.colorLegendary = LevelGlows[3];
    board.colorImmortal = LevelGlows[4];
    const auto picture = [](PipeLineType type, int level) {
        return LoadSprite(PipePicture(type, level));
    };
    board.pipeStraightLv1 = picture(PipeLineType::Straight, 1);
    board.pipeStraightLv2 = picture(PipeLineType::Straight, 2);
    board.pipeStraightLv3 = picture(PipeLineType::Straight, 3);
    board.pipeTLv1 = picture(PipeLineType::T, 1);
    board.pipeTLv2 = picture(PipeLineType::T, 2);
    board.pipeTLv3 = picture(PipeLineType::T, 3);
    board.pipeLLv1 = picture(PipeLineType::L, 1);
    board.pipeLLv2 = picture(PipeLineType::L, 2);
    board.pipeLLv3 = picture(PipeLineType::L, 3);
    board.pipePlusLv1 = picture(PipeLineType::Plus, 1);
    board.pipePlusLv2 = picture(PipeLineType::Plus, 2);
    board.pipePlusLv3 = picture(PipeLineType::Plus, 3);
}

}  // namespace game
