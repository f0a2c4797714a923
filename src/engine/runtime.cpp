/*
 * Brings the engine's systems up, advances them frame by frame and takes them down. The order
 * within `Step` decides what each system sees of the others' work in the same frame: physics
 * precedes updates, which precede routines, tweens and animators, and destruction comes near the
 * end.
 */
#include "engine/runtime.h"

#include <random>

#include "engine/animation/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/net/web_request.h"
#include "engine/physics/agent.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/resource_load.h"
#include "engine/scene/lightmaps.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/scene/world_internal.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/storage.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"

namespace engine {

using detail::World;

Runtime::Runtime(RuntimeOptions options) {
    // The lock comes first: a second game must not wipe the log of the first.
    if (!options.dataFolder.empty()) folderLock = std::make_unique<FolderLock>(options.dataFolder);
    OpenLog(std::move(options.log));
    storage = std::make_unique<Storage>(std::move(options.dataFolder));
    OpenResources(options.resources);
    // Tests whether there is a seed, not its value, so a seed of 0 is honoured.
    SeedRandom(options.seed ? *options.seed : std::random_device{}());
    Time::loop::Reset();
    WallClock::loop::Reset(options.clock);
    Input::loop::Reset(options.input);
    audio::Open(std::move(options.audio));
}

Runtime::~Runtime() {
    SceneLoader::BeginFrame();  // A destruction step must not load a scene.
    World::Reset();
    TweenScheduler::Reset();
    Physics::Reset();
    PointerDispatch::Reset();
    SceneLoader::Reset();
    LightmapSettings::Reset();
    web::Reset();
    ResourceLoads::Reset();
    audio::Close();
    detail::ForgetTemplates();
    // Lets go of the caller's input source, which need not outlive the runtime.
    Input::loop::Reset(nullptr);
    // Destroyed by hand while the log is still open. The folder lock is a member and goes after
    // this body, so the folder stays locked until the storage is gone.
    storage.reset();
    CloseLog();
}

void Runtime::Step(float realSeconds) {
    Time::loop::BeginFrame(realSeconds);
    WallClock::loop::BeginFrame(realSeconds);
    Input::loop::BeginFrame();
    SceneLoader::BeginFrame();
    PointerDispatch::Update();

    // May run several times in a frame or not at all, depending on the time that has built up.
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
    ResourceLoads::Update();
    RoutineScheduler::Update();
    Physics::MarkTriggerStarts();
    TweenScheduler::Update();
    Physics::MarkTriggerStarts();
    UpdateAgents();
    UpdateAnimators();
    UpdateParticles();

    World::DestroyWhatIsDue();
    SceneLoader::EndFrame();
    World::FreeDestroyed();
    storage->Flush();
}

// Unlike the flush at the end of each `Step`, this one reports whether the writes succeeded.
bool Runtime::Flush() {
    return storage->FlushAndWait();
}

}  // namespace engine
