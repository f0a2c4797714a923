/*
 * Keeps the first object of each name across scenes and looks for the main camera again when a
 * scene load has left none.
 */
#include "foundation/singletons/global_data.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace game {

void GlobalData::OnCreate() {
    mainCamera = engine::Camera::Main();
    engine::KeepAcrossScenes(Object());
    engine::Ref<engine::SceneObject>& keeper = cache[Object().name];
    // By now even a duplicate has refreshed `mainCamera`.
    if (keeper) return engine::DestroyNow(Object());
    keeper = Object();
    engine::OnSceneLoaded().Remove(this, &GlobalData::OnSceneLoaded);
    engine::OnSceneLoaded().Add(this, &GlobalData::OnSceneLoaded);
}

void GlobalData::OnSceneLoaded() {
    if (!mainCamera) mainCamera = engine::Camera::Main();
}

}  // namespace game
