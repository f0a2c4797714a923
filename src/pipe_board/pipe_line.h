#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "game_data/constants/pipe_line_type.h"

namespace game {

class BulletFlow;
class TilePipe;
class UnitTurret;
struct ConfigHeroRecord;
struct ConfigPipeCostRecord;

/// A piece of the board: a pipe, the Start piece, a turret end, or the base of a special piece. It
/// joins its neighbours by its openings, answers the pointer in a setup phase, and counts the
/// ammunition that reaches it in a battle.
class PipeLine : public engine::Component {
public:
    enum class Status { Dragging, OnBoard, OnBottom, OnTween };

    // From its template

    PipeLineType type = PipeLineType::Straight;
    /// The openings, on the tile's edges. Their order decides the order of the paths.
    std::vector<engine::Ref<engine::SceneObject>> gates;
    /// Where it works on bubbles and splits them. Its name contains "mid".
    engine::Ref<engine::SceneObject> mid;
    engine::Ref<engine::Image> icon;
    /// The picture of its tile's highlight.
    const engine::Sprite* selectedPipe = nullptr;
    engine::Ref<engine::Label> txtInfo;
    engine::Ref<engine::Label> txtAmmo;
    engine::Ref<engine::Image> img_progressBar;

    // What it is, and where

    /// Null for the Start piece.
    const ConfigPipeCostRecord* configPipeCost = nullptr;
    /// Null for all but turret ends.
    const ConfigHeroRecord* configTurret = nullptr;
    int cost = 0;
    bool isBought = false;
    Status status = Status::OnBottom;
    /// The tile that it stands on or is dragged over, and the one where the press found it.
    engine::Ref<TilePipe> match;
    engine::Ref<TilePipe> lastMatch;
    engine::Ref<engine::SceneObject> currentHighLight;
    /// A turret end's turret, in a battle phase.
    engine::Ref<UnitTurret> turretPrefab;

    int level() const;
    /// "Start", or else its price row's base kind.
    std::string KindName() const;
    /// The nearest quarter turn to its rotation: 0, 90, 180 or 270 degrees anticlockwise.
    int QuarterTurn() const;
    /// A turret end or a special end.
    bool IsEnd() const;
    /// Shows it lit or dimmed.
    void SetActive(bool lit);
    /// Only for a turret end without a turret, and only while the battle has a free slot.
    void SpawnTurret();
    void DestroyTurret();

    // Gestures (pipe_line_gestures.cpp)

    void OnPointerDown(const engine::PointerData& pointer);
    void OnDrag(const engine::PointerData& pointer);
    void OnEndDrag(const engine::PointerData& pointer);
    /// Ends a drag where the piece came from.
    void CancelDrag();
    void OnRotatePipe();
    /// Buys, merges, swaps or just settles it on its `match` tile.
    void CompleteMoveToBoard();
    void CompleteMoveToBottom_EndDrag();
    void HighlightMatchColor();
    void ResetMatchColor();

    // Ammunition (pipe_line_ammo.cpp)

    int CountBulletThrough = 0;
    int BulletRequired = 0;
    int Damage = 0;
    float duration = 0;
    float countdown = 0;
    bool StartColdown = false;
    /// Spent in the cooldown.
    float time = 0;

    /// At every setup phase.
    virtual void Init();
    /// A bubble reached its mid point.
    virtual void OnBulletThrough(BulletFlow& bubble);
    /// A bubble reached this end piece, which gives it back to the pool.
    virtual void OnBulletEnd(BulletFlow& bubble);
    void LoadProgress();
    void AddBullet(BulletFlow& bubble);

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override { ResetMatchColor(); }

    /// Does nothing for a piece without a bar.
    void SetProgress(float fill);
    /// Floats up the text of something that a piece has earned.
    static void ShowGain(const engine::SceneObject& over, std::string_view text);

private:
    void FeedTurret(int gain);

    /// Puts the dragged piece there, and finds what lies under it.
    void Hover(engine::Vec3 position);
    void Settle();
    void KeepInfoUpright();

    engine::Tween settling;
    engine::Tween turning;
};

}  // namespace game
