#include "engine/physics/physics.h"

#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider_tree.h"
#include "engine/physics/layers.h"
#include "engine/physics/trigger_dispatch.h"

namespace engine {

void Physics::FixedStep() {
    MarkTriggerStarts();
    Body::AdvanceAll(Time::FixedDelta);
    TriggerDispatch::Step();
}

void Physics::MarkTriggerStarts() {
    ColliderTree::MarkStarts();
}

void Physics::Reset() {
    TriggerDispatch::Reset();
    ColliderTree::Reset();
    detail::LetAllLayersMeet();
}

}  // namespace engine
