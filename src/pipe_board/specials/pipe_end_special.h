#pragma once

#include "pipe_board/pipe_line.h"

namespace game {

class ArcThrow;

/// An end piece that turns ammunition into an effect in the battle. It charges up to
/// `BulletRequired`, fires once and cools down, also when it found no target. Ammunition that
/// arrives outside a battle phase or in the cooldown is lost.
class PipeEndSpecial : public PipeLine {
public:
    void OnBulletThrough(BulletFlow&) override {}
    void OnBulletEnd(BulletFlow& bubble) override;

protected:
    virtual void Fire() = 0;
    virtual bool CanCharge() const { return !StartColdown; }
    /// Runs before `Fire`, and keeps it from charging for a time.
    virtual void Discharge() { StartColdown = true; }

    /// The widget under which its projectiles fly; empty without a board.
    static engine::Ref<engine::SceneObject> FlightLayer();
    /// A pooled copy of `grenade`, an object inside the piece, in that one's place and ready to be
    /// thrown. The caller returns it to the pool.
    static engine::Ref<ArcThrow> TakeGrenade(engine::Template grenade);
};

}  // namespace game
