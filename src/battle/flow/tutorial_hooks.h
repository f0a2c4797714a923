#pragma once

#include <map>
#include <vector>

#include "foundation/singletons/supplier.h"
#include "game_data/constants/pipe_config_type.h"

namespace game {

class PipeLine;

/// How the tutorial steers the battle, the board and the screens. Its director derives from this
/// and registers with `Supplier`; without a director, every hook counts as its default.
struct TutorialHooks {
    /// Null when there is no director.
    static TutorialHooks* Find() { return Supplier<TutorialHooks>::Find(); }

    /// A tutorial is pending.
    bool isTut = false;
    /// The current one is the battle tutorial.
    bool IsTutBattle = false;

    bool IsHideFreeFire = false;
    engine::Event<> OnFreeFire;

    /// Free drops and free turns are refused.
    bool IsLockPipe = false;
    /// Turns are refused, and so are drags while nobody hears `OnSetupPipe`.
    bool isLockRotate = false;
    /// While they are heard, these two take the place of the drop and of the turn.
    engine::Event<PipeLine&> OnSetupPipe;
    engine::Event<PipeLine&> OnChangeDirPipe;
    /// When set, the only piece that can be dragged.
    engine::Ref<PipeLine> PipeDragActive;
    /// A turret end turned the pipes' ammunition into its turret's.
    engine::Event<> OnTurretAddBullet;

    /// The tray's forced offers by wave, while `isTut`. The tray empties a list that it has used.
    std::map<int, std::vector<PipeConfigType>> HardPipeTutorial{
        {1, {PipeConfigType::gatling_turret, PipeConfigType::Straight, PipeConfigType::Plus}},
        {2, {PipeConfigType::Straight, PipeConfigType::Straight_X2, PipeConfigType::End_rocket}},
        {3, {PipeConfigType::T, PipeConfigType::gatling_turret, PipeConfigType::gatling_turret}}};

    bool IsForceStepTut() const { return isTut; }
    bool IsLockRotate() const { return isLockRotate; }
};

}  // namespace game
