/*
 * Moves the bodies past the last fixed step to the frame's end, and takes that lead off their next
 * move so that no time is covered twice.
 */
#include "engine/physics/physics.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider_tree.h"
#include "engine/physics/layers.h"
#include "engine/physics/trigger_dispatch.h"

namespace engine {
namespace {

/// The game time that the bodies have covered since the last fixed step.
float bodiesAhead = 0;

}  // namespace

void Physics::FixedStep() {
    MarkTriggerStarts();
    Body::AdvanceAll(Time::FixedDelta - std::exchange(bodiesAhead, 0.0f));
    TriggerDispatch::Step();
}

void Physics::FinishFrame() {
    MarkTriggerStarts();
    const float ahead = Time::loop::SinceFixedStep();
    // With a lead of 0.005 that grows to 0.012 without a fixed step between, the bodies move
    // 0.007.
    Body::AdvanceAll(ahead - std::exchange(bodiesAhead, ahead));
}

void Physics::MarkTriggerStarts() {
    ColliderTree::MarkStarts();
}

void Physics::Reset() {
    bodiesAhead = 0;
    TriggerDispatch::Reset();
    ColliderTree::Reset();
    detail::LetAllLayersMeet();
}

}  // namespace engine
