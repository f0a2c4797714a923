#pragma once

#include <string>

#include "engine/core/math.h"

namespace game {

/// What one step of the director's script does.
enum class ScriptedActionType {
    WaitForSeconds,
    StartCameraPath,
    StopCameraPath,
    SpawnTurret,
    SpawnEnemy,
    SpawnBoss,
    ActivateBooster,
    ShakeCamera,
    SlowMotion,
    ShowVictory,
    ShowDefeat,
    DramaticFinishingShot,
    ShowFloatingUpgrade,
};

/// One step of the director's script, run after its own delay. A kind reads only some fields.
struct ScriptedAction {
    /// Game seconds after the end of the step before.
    float timeDelay = 0;
    ScriptedActionType actionType = ScriptedActionType::WaitForSeconds;
    std::string stringParam1;
    int intParam1 = 0;
    float floatParam1 = 0;
    float floatParam2 = 0;
    engine::Vec3 vector3Param{0};
    /// Game seconds of a wait.
    float duration = 0;
};

}  // namespace game
