#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/flow/battle_ports.h"
#include "battle/flow/game_battle_manager.h"
#include "game_data/player/data_pipe_battle.h"
#include "pipe_board/flow/bubble_pool.h"
#include "pipe_board/paths/board_paths.h"
#include "pipe_board/pipe_line.h"
#include "pipe_board/tile_pipe.h"

namespace game {

class UISetupPipe;

/// The board of a battle: its tiles, the pieces on them and the ammunition that runs through
/// those. It keeps the state and the public operations; the search, the flow, the gestures and
/// the saving are the work of its parts.
class PipeLineManager : public engine::Component, public BattleBoard {
public:
    static inline engine::Ref<PipeLineManager> instance;

    // From the scene

    int mapWidth = 5;
    int mapHeight = 5;
    /// Of the pieces in the tray.
    float scaleBottom = 1.3f;
    /// Its height is that of the rows and one more.
    engine::Ref<engine::SceneObject> bgPipe;
    const engine::Sprite* board = nullptr;
    engine::Template pipeSlot;
    /// A piece of each kind.
    std::vector<engine::Template> listPipe;
    /// Tiles, highlights and pieces; the three share one origin.
    engine::Ref<engine::SceneObject> DisplayMap, DisplayHighlight, DisplayDeploy;
    /// Holds the piece that is dragged, and what the specials throw.
    engine::Ref<engine::SceneObject> DragRegion;
    /// With the price label among its children.
    engine::Ref<engine::SceneObject> btnSellPipe;
    engine::Ref<UISetupPipe> uiBattleSetup;
    /// Where new offers are made: the tray's slots, once the board is created.
    engine::Ref<engine::SceneObject> DisplayPipeBottom;
    /// Of the "bg" of a piece at levels 1 to 5; any other level takes `colorCommon`.
    engine::Color colorCommon, colorRare, colorEpic, colorLegendary, colorImmortal;
    /// The pictures of the four plain kinds at levels 1 to 3. No other kind or level has one.
    const engine::Sprite *pipeStraightLv1 = nullptr, *pipeStraightLv2 = nullptr,
                         *pipeStraightLv3 = nullptr;
    const engine::Sprite *pipeTLv1 = nullptr, *pipeTLv2 = nullptr, *pipeTLv3 = nullptr;
    const engine::Sprite *pipeLLv1 = nullptr, *pipeLLv2 = nullptr, *pipeLLv3 = nullptr;
    const engine::Sprite *pipePlusLv1 = nullptr, *pipePlusLv2 = nullptr, *pipePlusLv3 = nullptr;

    engine::Template bulletSpawn;
    engine::Ref<engine::SceneObject> PoolBullet;
    float intervalGenBullet = 1;
    int NumBullet = 1;
    /// A release is skipped while more bubbles than this are under way.
    int CapBullet = 20;
    float maxClickTime = 0.3f;

    // Tiles and pieces

    int TILE_SIZE = 90;
    /// Column by column, each from the bottom up.
    std::vector<engine::Ref<TilePipe>> slots;
    engine::Ref<PipeLine> pipeStart;
    /// In the order in which they were placed.
    std::vector<engine::Ref<PipeLine>> pipeEnds;

    /// A little less than a tile's edge, which leaves a seam.
    engine::Vec2 PieceSize() const { return engine::Vec2(TILE_SIZE - 2); }
    /// `None` in a scene without a battle.
    static GameBattleManager::BattleState CurrentBattleState();
    void SetupGame() override;
    void OnStartBattle() override;
    void ToggleEndAmmoUI(bool shown) override;
    /// Empty off the grid.
    engine::Ref<TilePipe> GetSlot(int column, int row) const;
    /// An offer for the tray. Empty, with an error in the log, for a kind without a template.
    engine::Ref<PipeLine> CreatePiece(const ConfigPipeCostRecord& row);
    /// A piece for a saved entry, inactive and without a parent. Empty when no price row fits.
    engine::Ref<PipeLine> GetPipeLine(std::string_view type, int level);
    /// Null for a kind or a level without a picture.
    const engine::Sprite* GetSpritePipe(PipeLineType type, int level) const;
    engine::Color LevelColor(int level) const;
    /// Gives a piece that price row, with its cost, its level's picture and its level's colour.
    void ApplyPriceRow(PipeLine& piece, const ConfigPipeCostRecord& row) const;
    const std::vector<engine::Ref<PipeLine>>& PipeEnds() const { return pipeEnds; }
    void AddPipeEnd(engine::Ref<PipeLine> piece);
    void RemovePipeEnd(engine::Ref<PipeLine> piece);
    std::vector<engine::Ref<PipeLine>> PipeEndTurret() const;

    // The saved board

    void SaveData() override;
    /// Replaces the pieces, the chapter, the wave, the battle gold and the base's hit points
    /// with the saved ones, if there are any. An entry that cannot be placed is logged and
    /// skipped.
    void LoadData();
    void ClearDataSaveBattle() override;

    // Paths and ammunition (board_ammo.cpp)

    struct EndRate {
        engine::Ref<PipeLine> end;
        float perSecond = 0;
    };

    /// Defined with the paths, which use it without the board.
    using PathPipe = game::PathPipe;

    /// The piece whose opening lies on `fromGate`, with that opening in `connectedGate`; none and
    /// none when there is no such piece.
    engine::Ref<PipeLine> FindConnectedPipe(const engine::SceneObject& fromGate,
                                            engine::Ref<engine::SceneObject>& connectedGate);
    /// Every path from `pipeStart` to `pipeEnd`, point by point, in the order of the search.
    std::vector<std::vector<PathPipe>> GetAllWaterPaths(const PipeLine& pipeStart,
                                                        const PipeLine& pipeEnd);
    /// Of the paths to every end piece; null when there are none. Kept in `currentPathTree`.
    std::shared_ptr<const PathTree> BuildPathTree();
    bool CheckAvailablePath() override;
    /// Lights the pieces that lie on a path, and dims the rest.
    void CheckConnect();
    /// From the Start piece to that end.
    int CountPaths(const PipeLine& end);
    /// An estimate for each end piece; 0 for one without a path.
    std::vector<EndRate> CalculateAllEndAmmoPerSecond_Avg();
    /// What a bubble of `startAmmo` carries after the pieces between the first and the last.
    static int CalculateAmmoForPath(const std::vector<engine::Ref<PipeLine>>& pieces,
                                    int startAmmo);
    void UpdateEndAmmoUI();
    /// One release of bubbles, unless too many are under way.
    void StartGenBullet();
    BulletFlow& GetBulletFromPool();
    void ReturnBulletToPool(BulletFlow& bubble);
    void ClearBulletRunning();
    /// Without the one that grows on the Start piece.
    std::vector<engine::Ref<BulletFlow>> RunningBubbles() const;

    // Gestures

    void CheckMatch(PipeLine& piece);
    /// Frees the piece's tile.
    void ClearCovers(PipeLine& piece);
    bool IsPipeTouchSellBtn(const PipeLine& piece);
    void OnDragPipe(const PipeLine& piece);
    void OnEndDragPipe();
    void OnSellPipe(PipeLine& piece);
    /// Brings the lighting, the tray and the rate labels up to date.
    void RefreshAfterDrop();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void BuildGrid();
    void PlaceFirstPieces();
    void PlaceStartPiece(TilePipe& tile);
    void ClearBoard();
    void RestorePiece(const DataPipeBattle::PipeData& entry);
    void ReplaceMissingStartPiece();

    // What the steps above ask of the flow and of the gestures.
    void FillBubblePool();
    void WindAmmoClock();
    void RunAmmoClock();
    void DetectTap();
    void EndDragUnderWay();

    /// Of the board as it is now.
    BoardPaths& Paths();
    void SpawnInitialBullets();

    bool Initialized = false;
    BoardPaths paths;
    std::shared_ptr<const PathTree> currentPathTree;
    BubblePool bubbles;
    /// The bubble that grows on the Start piece until the next release.
    engine::Ref<BulletFlow> bulletDelay;
    float timeRun = 0;
    /// The piece that the pointer went down on, and when.
    engine::Ref<PipeLine> pipeClick;
    double clickStartTime = 0;
};

}  // namespace game
