#include "engine/runtime.h"

#include <random>

#include "engine/animation/animator.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/net/web_request.h"
#include "engine/physics/agent.h"
#include "engine/physics/physics.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/scene/world_internal.h"
#include "engine/tween/tween.h"

namespace engine {

using detail::World;

Runtime::Runtime(RuntimeOptions options) {
    OpenLog(std::move(options.log));
    OpenResources(options.resources);
    SeedRandom(options.seed ? *options.seed : std::random_device{}());
    Time::loop::Reset();
    WallClock::loop::Reset(options.clock);
    Input::loop::Reset(options.input);
}

Runtime::~Runtime() {
    SceneLoader::BeginFrame();  // A destruction step must not load a scene.
    World::Reset();
    TweenScheduler::Reset();
    Physics::Reset();
    SceneLoader::Reset();
    web::Reset();
    detail::ForgetTemplates();
    Input::loop::Reset(nullptr);
    CloseLog();
}

void Runtime::Step(float realSeconds) {
    Time::loop::BeginFrame(realSeconds);
    WallClock::loop::BeginFrame(realSeconds);
    Input::loop::BeginFrame();
    SceneLoader::BeginFrame();

    while (Time::loop::NextFixedStep()) {
        Physics::MarkTriggerStarts();
        World::RunFixedUpdates();
        Physics::FixedStep();
    }
    Physics::FinishFrame();
    World::RunStarts();
    Physics::MarkTriggerStarts();
    World::RunUpdates();
    web::Poll();
    RoutineScheduler::Update();
    Physics::MarkTriggerStarts();
    TweenScheduler::Update();
    Physics::MarkTriggerStarts();
    UpdateAgents();
    UpdateAnimators();

    World::DestroyWhatIsDue();
    SceneLoader::EndFrame();
    World::FreeDestroyed();
}

}  // namespace engine
