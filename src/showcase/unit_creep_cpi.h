#pragma once

#include "engine/physics/body.h"

namespace game {

class UnitCreep;

/// Drives a staged zombie straight ahead by its body's velocity, at a walking or a running pace,
/// and stops it when it attacks or dies. Nothing in the game tells it to go: the stage's own
/// controls do.
class UnitCreep_CPI : public engine::Component {
public:
    float speedWalk = 1;
    float speedRun = 3;

    float SpeedWalk() const { return speedWalk; }
    float SpeedRun() const { return speedRun; }
    void SetSpeedWalk(float value) { speedWalk = value; }
    void SetSpeedRun(float value) { speedRun = value; }
    /// The current pace.
    float Speed() const { return speed; }

    void SetWalk();
    void SetRun();
    /// Sets the velocity once, and leaves the rest to the physics.
    void MoveForward();

private:
    void OnCreate() override;
    void Stop();

    float speed = 0;
    engine::Ref<engine::Body> body;
    engine::Ref<UnitCreep> unit;
};

}  // namespace game
