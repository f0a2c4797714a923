#include "engine/core/guard.h"
#include "engine/core/spare_lists.h"
#include "engine/scene/world_internal.h"

namespace engine::detail {
namespace {

ActiveList<Component> starting;
ActiveList<Component> updating;
ActiveList<Component> fixedUpdating;

/// While `BuildThenWake` builds: the objects that it will wake.
std::vector<Ref<SceneObject>>* sleepers = nullptr;

/// The objects whose activity changed, for each refresh under way: a step may start another.
SpareLists<SceneObject*> changedLists;
SpareLists<Ref<SceneObject>> builtLists;

}  // namespace

void World::RefreshActivity(SceneObject& object) {
    // Every flag is set before any step runs, so that no step sees half of the change.
    auto changed = changedLists.Borrow();
    SpreadActivity(object, *changed);
    for (SceneObject* each : *changed) Synchronise(*each);
}

void World::SpreadActivity(SceneObject& object, std::vector<SceneObject*>& changed) {
    const bool placeIsActive =
        object.parent ? object.parent->activeInScene : object.home != Home::Templates;
    const bool active = placeIsActive && object.activeSelf && !object.dying;
    if (active == object.activeInScene) return;
    object.activeInScene = active;
    changed.push_back(&object);
    for (SceneObject* child : object.children) SpreadActivity(*child, changed);
}

void World::Synchronise(SceneObject& object) {
    if (sleepers) sleepers->push_back(object);
    // A step may destroy components and shift the rest; going over them again is harmless.
    for (size_t i = 0; i < object.components.size();) {
        Component* component = object.components[i].get();
        const size_t count = object.components.size();
        Synchronise(*component);
        i = object.components.size() < count || object.components[i].get() != component ? 0 : i + 1;
    }
}

void World::Synchronise(Component& component) {
    const auto alive = [&] { return component.object->activeInScene && !component.dying; };
    if (!component.created) {
        if (!alive()) return;
        if (sleepers) return sleepers->push_back(component.object);
        component.created = true;
        Guarded(&component, "OnCreate", [&] { component.OnCreate(); });
    }
    if (!alive() && component.routineCount > 0) component.StopAllRoutines();
    const bool shouldRun = alive() && component.enabled;
    if (shouldRun == component.running) return;
    shouldRun ? Enable(component) : Disable(component);
}

void World::Enable(Component& component) {
    component.running = true;
    if (!component.kind->starts) component.started = true;
    if (!component.started) starting.Add(component, component.startPlace);
    if (component.kind->updates) updating.Add(component, component.updatePlace);
    if (component.kind->fixedUpdates) fixedUpdating.Add(component, component.fixedUpdatePlace);
    Guarded(&component, "OnEnable", [&] { component.OnEnable(); });
}

void World::Disable(Component& component) {
    component.running = false;
    starting.Remove(component.startPlace);
    updating.Remove(component.updatePlace);
    fixedUpdating.Remove(component.fixedUpdatePlace);
    Guarded(&component, "OnDisable", [&] { component.OnDisable(); });
}

void World::BuildThenWake(const std::function<void()>& build) {
    if (sleepers) return build();
    auto built = builtLists.Borrow();
    sleepers = &*built;
    Guarded(nullptr, "building objects", build);
    sleepers = nullptr;
    for (const Ref<SceneObject>& object : *built) {
        if (object) Synchronise(*object);
    }
}

void World::RunStarts() {
    while (starting.Size() > 0) {
        starting.ForEach([](Component& component) {
            starting.Remove(component.startPlace);
            component.started = true;
            Guarded(&component, "OnStart", [&] { component.OnStart(); });
        });
    }
}

void World::RunFixedUpdates() {
    fixedUpdating.ForEach([](Component& component) {
        if (!component.started) return;
        Guarded(&component, "OnFixedUpdate", [&] { component.OnFixedUpdate(); });
    });
}

void World::RunUpdates() {
    // A component's own fields begin past the first cache line of the engine's. Nearly every update
    // reads or moves its own object too: it is asked for once the component, which points to it,
    // has arrived.
    updating.ForEach(
        [](Component& component) {
            Guarded(&component, "OnUpdate", [&] { component.OnUpdate(); });
        },
        [](const Component& component) {
            __builtin_prefetch(&component);
            __builtin_prefetch(reinterpret_cast<const char*>(&component) + 64);
        },
        [](const Component& component) { __builtin_prefetch(component.object); });
}

}  // namespace engine::detail
