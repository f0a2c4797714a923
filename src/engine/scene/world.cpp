/*
 * Free functions through which a game creates, copies, destroys and finds objects, most of them
 * handing the work to `World`. Copies are placed first and woken last. The searches and counts
 * start from `RootObjects`, so they leave templates out.
 */
#include "engine/scene/world.h"

#include "engine/scene/world_internal.h"

namespace engine {
namespace {

using detail::World;

SceneObject& Woken(SceneObject& copy) {
    World::RefreshActivity(copy);
    return copy;
}

SceneObject* FindActive(SceneObject& object, std::string_view name) {
    // Nothing below an inactive object is active, so its whole subtree can be skipped.
    if (!object.IsActive()) return nullptr;
    if (object.name == name) return &object;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject* found = FindActive(object.Child(i), name)) return found;
    }
    return nullptr;
}

int SubtreeSize(const SceneObject& object) {
    // Counts the object itself and inactive ones too: a root with two children, one of which has a
    // child, gives 4.
    int size = 1;
    for (int i = 0; i < object.ChildCount(); ++i) size += SubtreeSize(object.Child(i));
    return size;
}

}  // namespace

SceneObject& CreateObject(std::string name, Vec3 position) {
    SceneObject& object = World::Create(std::move(name), nullptr);
    object.SetLocalPosition(position);
    return object;
}

SceneObject& CreateTemplate(std::string name) {
    return World::Create(std::move(name), nullptr, World::Home::Templates);
}

SceneObject& Instantiate(const SceneObject& original) {
    return Woken(World::Copy(original, nullptr));
}

SceneObject& Instantiate(const SceneObject& original, SceneObject& parent) {
    return Woken(World::Copy(original, World::AsParent(parent)));
}

SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                         Ref<SceneObject> parent) {
    SceneObject& copy = World::Copy(original, parent);
    // Both values are in world space and so need the parent linked already: at x = 12 under an
    // unturned, unscaled parent at x = 10, the local x becomes 2. Waking comes after, so
    // `OnCreate` and `OnEnable` see the final place.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    return Woken(copy);
}

void Destroy(Ref<SceneObject> object, float delay) {
    if (object) World::DestroyLater(*object, delay);
}

void Destroy(Ref<Component> component) {
    if (component) World::DestroyLater(*component);
}

void DestroyNow(Ref<SceneObject> object) {
    World::DestroyNow({&object, 1});
}

void DestroyNow(Ref<Component> component) {
    if (component) World::DestroyNow(*component);
}

void KeepAcrossScenes(SceneObject& object) {
    World::Keep(object);
}

void BuildThenWake(const std::function<void()>& build) {
    World::BuildThenWake(build);
}

std::vector<Ref<SceneObject>> RootObjects() {
    // Roots kept across scenes are included; only templates are left out.
    return World::Roots([](World::Home home) { return home != World::Home::Templates; });
}

Ref<SceneObject> FindObject(std::string_view name) {
    // The subtree of one root is searched to its end before the next root, so the order of the
    // roots decides between equal names.
    for (const Ref<SceneObject>& root : RootObjects()) {
        if (SceneObject* found = FindActive(*root, name)) return found;
    }
    return {};
}

int ObjectCount() {
    int count = 0;
    for (const Ref<SceneObject>& root : RootObjects()) count += SubtreeSize(*root);
    return count;
}

}  // namespace engine
