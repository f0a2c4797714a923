// How the board makes its pieces.

#include "engine/scene/world.h"
#include "foundation/helpers/saturating.h"
#include "game_data/config/config_hero.h"
#include "game_data/config/config_pipe_cost.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/game_data_manager.h"
#include "pipe_board/pipe_line_manager.h"
#include "pipe_board/ui_setup_pipe.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view FallbackTurretPicture = "assault_turret";

// The first template of the kind wins and empty entries are passed over. A miss is logged and
// gives an empty template, so callers must test the result before they copy it.
Template FindPieceTemplate(const std::vector<Template>& templates, PipeLineType kind) {
    for (const Template& candidate : templates) {
        if (candidate && candidate->Get<PipeLine>()->type == kind) return candidate;
    }
    LogError("The board has no piece of kind {}", MemberName(kind));
    return {};
}

/// A row of an unknown kind is left with `Start`, of which no second one may reach the board.
Template FindPieceTemplate(const std::vector<Template>& templates,
                           const ConfigPipeCostRecord& row) {
    if (row.PipeLineType != PipeLineType::Start) {
        return FindPieceTemplate(templates, row.PipeLineType);
    }
    LogError("The board has no piece of kind {}", row.pipeType);
    return {};
}

/// Null for all but turret ends.
const ConfigHeroRecord* TurretOf(const ConfigPipeCostRecord& row) {
    // The kind is tested first because the config type is read as a turret's prefab name, which
    // only fits end pieces. A null from here is what tells the callers to leave out the turret
    // picture.
    if (row.PipeLineType != PipeLineType::End) return nullptr;
    return GameConfigManager::ConfigHero().GetConfigRecordByPrefab(MemberName(row.PipeConfigType));
}

/// The picture of that name at the tier that the player owns; null when there is none.
const Sprite* FindTierPicture(std::string_view name, const ConfigHeroRecord& turret) {
    // The name and the tier make up the sprite name: "cannon" at tier 2 is looked up as
    // "cannon_lv2".
    const int tier = GameDataManager::PlayerMe().Inventory.GetHeroData(turret.prefab).tier;
    return FindSprite(fmt::format("{}_lv{}", name, tier));
}

/// Without a picture, the piece keeps the one that it has.
void ShowPicture(PipeLine& piece, const Sprite* picture) {
    if (piece.icon && picture) piece.icon->sprite = picture;
}

// The piece keeps a pointer to the row, not a copy, so the row has to live as long as the piece
// does. The cost is copied beside it and will not follow a later change of the row.
void SetPrice(PipeLine& piece, const ConfigPipeCostRecord& row) {
    piece.configPipeCost = &row;
    piece.cost = row.cost;
}

// The copy has no parent yet and stays hidden. The caller has to place it and switch it on, as
// RestorePiece and RestoreTray do.
PipeLine& MakeInactive(const SceneObject& original) {
    SceneObject& object = Instantiate(original);
    object.SetActive(false);
    return *object.Get<PipeLine>();
}

}  // namespace

// Makes a piece under the bottom display, at that display's size and scale. The result is empty
// when no template fits the row or when there is no such display. Unlike GetPipeLine, it leaves
// the object's active state alone and does not call Init.
Ref<PipeLine> PipeLineManager::CreatePiece(const ConfigPipeCostRecord& row) {
    const Template original = FindPieceTemplate(listPipe, row);
    if (!original || !DisplayPipeBottom) return {};
    SceneObject& object = Instantiate(*original, *DisplayPipeBottom);
    object.Rect().SetSize(PieceSize());
    object.SetLocalScale(scaleBottom);

    PipeLine& piece = *object.Get<PipeLine>();
    piece.configTurret = TurretOf(row);
    if (const ConfigHeroRecord* turret = piece.configTurret) {
        ShowPicture(piece, FindTierPicture(turret->prefab, *turret));
    }
    // This may follow the turret picture because GetSpritePipe has none for an end piece, so
    // ShowPicture leaves the turret's in place.
    ApplyPriceRow(piece, row);
    return piece;
}

Ref<PipeLine> PipeLineManager::GetPipeLine(std::string_view type, int level) {
    // Start is copied straight from its template without a price row. The level has no effect
    // here, and cost, turret and picture stay as the template has them.
    if (type == MemberName(PipeLineType::Start)) {
        const Template original = FindPieceTemplate(listPipe, PipeLineType::Start);
        return original ? MakeInactive(*original) : Ref<PipeLine>{};
    }
    // The lookup wants the level before the one asked for: level 3 is passed as 2. The saturating
    // subtraction keeps the lowest int from wrapping round to a huge level.
    const ConfigPipeCostRecord* row =
        GameConfigManager::ConfigPipeCost().GetConfigNextLevel(type, SaturatingSubtract(level, 1));
    if (!row) {
        LogError("GetPipeLine: configCost is null, type: {}, level: {}", type, level);
        return {};
    }
    const Template original = FindPieceTemplate(listPipe, *row);
    if (!original) return {};

    PipeLine& piece = MakeInactive(*original);
    SetPrice(piece, *row);
    piece.configTurret = TurretOf(*row);
    if (const ConfigHeroRecord* turret = piece.configTurret) {
        // The picture goes by the avatar name here, where CreatePiece goes by the prefab name. If
        // that tier has no picture, the fallback is tried, and if that is missing too, the
        // template's picture stays.
        const Sprite* picture = FindTierPicture(turret->avatar, *turret);
        ShowPicture(piece, picture ? picture : FindSprite(FallbackTurretPicture));
    }
    ShowPicture(piece, GetSpritePipe(row->PipeLineType, row->level));
    piece.Init();
    return piece;
}

// Picks the row of three pictures by kind, then the picture by level: T at level 2 gives pipeTLv2.
// Kinds without a row, such as ends, give null at each level.
const Sprite* PipeLineManager::GetSpritePipe(PipeLineType type, int level) const {
    const std::array<const Sprite*, 3> none{};
    const std::array<const Sprite*, 3> pictures =
        type == PipeLineType::Straight
            ? std::array{pipeStraightLv1, pipeStraightLv2, pipeStraightLv3}
        : type == PipeLineType::T    ? std::array{pipeTLv1, pipeTLv2, pipeTLv3}
        : type == PipeLineType::L    ? std::array{pipeLLv1, pipeLLv2, pipeLLv3}
        : type == PipeLineType::Plus ? std::array{pipePlusLv1, pipePlusLv2, pipePlusLv3}
                                     : none;
    // Levels count from 1 and the array from 0, so the range has to be checked before the
    // subtraction. Level 4 gives null, and the piece then keeps the picture it has.
    if (level < 1 || level > std::ssize(pictures)) return nullptr;
    return pictures[level - 1];
}

// Level 1 has no case of its own: it shares the common colour with whatever lies outside 2 to 5.
Color PipeLineManager::LevelColor(int level) const {
    switch (level) {
        case 2: return colorRare;
        case 3: return colorEpic;
        case 4: return colorLegendary;
        case 5: return colorImmortal;
        default: return colorCommon;
    }
}

void PipeLineManager::ApplyPriceRow(PipeLine& piece, const ConfigPipeCostRecord& row) const {
    SetPrice(piece, row);
    ShowPicture(piece, GetSpritePipe(row.PipeLineType, row.level));

    // The plate is optional: a piece without a "bg" child, or whose child has no image, still gets
    // its price and picture.
    const Ref<SceneObject> background = piece.Object().Find("bg");
    const Ref<Image> plate = background ? background->Get<Image>() : nullptr;
    if (plate) plate->color = LevelColor(row.level);
}

}  // namespace game
