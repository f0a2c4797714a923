#pragma once

#include "battle/units/unit.h"
#include "pipe_board/specials/pipe_end_special.h"

namespace game {

/// Fires a rocket at the most crowded spot of the lane.
class PipeEnd_Rocket : public PipeEndSpecial {
public:
    /// Of the blast, and the size of the cells in which the crowd is counted.
    float radius = 5;
    /// An object inside the piece: each rocket starts in its place.
    engine::Template rocket;
    engine::Template explosion;

    /// In the battle tutorial it starts half charged.
    void Init() override;
    void ActionShootRocket();
    /// The centre of the cell of size `radius` that holds the most of these creeps.
    engine::Vec3 FindTargetShootRocket(const UnitList& creeps) const;
    /// The blast: `Damage` to each live creep within `radius` of the point.
    void ApplyDamageToCreep(engine::Vec3 point) const;

private:
    void Fire() override { ActionShootRocket(); }
};

}  // namespace game
