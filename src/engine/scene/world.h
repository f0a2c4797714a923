#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// Making, finding and destroying scene objects.
namespace engine {

/// A new, active root of the open scene.
SceneObject& CreateObject(std::string name, Vec3 position = {});

/// Copies `original` with its subtree, under the same name. The copy's `OnCreate` and `OnEnable`
/// run inside the call, once it is in place. Subscriptions, routines and tweens are not copied.
/// This one makes a root with the original's local transform.
SceneObject& Instantiate(const SceneObject& original);
/// The copy keeps the original's local transform under `parent`.
SceneObject& Instantiate(const SceneObject& original, SceneObject& parent);
/// The copy stands at that place of the world, under `parent` if there is one.
SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                         Ref<SceneObject> parent = {});

/// Destroys it at the end of the frame, or of the frame in which `delay` seconds of game time have
/// passed. An empty reference is ignored.
void Destroy(Ref<SceneObject> object, float delay = 0);
void Destroy(Ref<Component> component);
/// Destroys it inside the call. Its memory lasts to the end of the frame, so a component that
/// destroys itself can finish its function.
void DestroyNow(Ref<SceneObject> object);
void DestroyNow(Ref<Component> component);

/// Lets the object's root and all that is under it outlive the scene.
void KeepAcrossScenes(SceneObject& object);

/// Runs `build` with the steps held back, so that what it makes can be wired first. Then come
/// `OnCreate` and `OnEnable`, object by object in the order in which they were made.
void BuildThenWake(const std::function<void()>& build);

/// The roots of the open scene and the kept ones, oldest first.
std::vector<Ref<SceneObject>> RootObjects();
/// The first active object of that name, depth first; empty when there is none.
Ref<SceneObject> FindObject(std::string_view name);
/// Every object that exists, templates aside.
int ObjectCount();

/// Every `T` of the open scene and of the kept objects, depth first.
template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::Active) {
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& root : RootObjects()) {
        if (search == Search::Active && !root->IsActive()) continue;
        const std::vector<Ref<T>> some = root->GetAllInChildren<T>(search);
        found.insert(found.end(), some.begin(), some.end());
    }
    return found;
}

template <class T>
Ref<T> FindFirst(Search search = Search::Active) {
    const std::vector<Ref<T>> all = FindAll<T>(search);
    return all.empty() ? Ref<T>{} : all.front();
}

/// A new root outside every scene: it is never active, nothing finds it, and it lasts as long as
/// the runtime.
SceneObject& CreateTemplate(std::string name);

}  // namespace engine
