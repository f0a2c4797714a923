#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace game {

/// A developer's fixed fight, staged in any scene with a spawner that it is placed in: one turret
/// against twenty pairs of zombies. No shipped scene has it.
class DebugGame : public engine::Component {
public:
    engine::Ref<engine::SceneObject> contentPosPlayer, contentPosEnemy;

private:
    void OnStart() override { StartRoutine(StageFight()); }
    engine::Routine StageFight();
    void PlaceTurret();
    void SendZombie(std::string_view unitName);
};

}  // namespace game
