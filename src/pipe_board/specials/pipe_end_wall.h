#pragma once

#include "pipe_board/specials/pipe_end_special.h"

namespace game {

/// Drops a wall of `Damage` hit points across the road, once in each wave. It has no cooldown, and
/// takes its wall away when the next setup phase begins.
class PipeEnd_Wall : public PipeEndSpecial {
public:
    /// Where the wall begins to fall.
    engine::Vec3 posSpawnWall{5, 5, 0};
    engine::Template wall;

    bool isDone = false;
    engine::Ref<engine::SceneObject> wallSpawn;

    void Init() override;
    void ActionSpawnWall();

private:
    void Fire() override { ActionSpawnWall(); }
    bool CanCharge() const override { return !isDone && PipeEndSpecial::CanCharge(); }
    void Discharge() override;
};

}  // namespace game
