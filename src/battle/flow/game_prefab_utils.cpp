/*
 * Takes an effect from the pool, centres it on its parent's height and leaves its release to a
 * timer component on the copy.
 */
#include "battle/flow/game_prefab_utils.h"

#include "battle/overlays/self_destroy.h"
#include "foundation/helpers/class_extensions.h"
#include "foundation/pool/object_pool_manager.h"

namespace game {

using namespace engine;

Ref<SceneObject> GamePrefabUtils::SpawnFXAutoDestroy(Template effect, float deathtimer,
                                                     Ref<SceneObject> parent) {
    const float height = parent ? ClassExtensions::GetCenterHeightPosition(*parent).y : 0;
    const Ref<SceneObject> copy =
        parent ? ObjectPoolManager::Spawn(effect, *parent) : ObjectPoolManager::Spawn(effect);
    if (!copy) return {};
    copy->SetLocalPosition({0, height, 0});
    copy->SetLocalRotation(NoRotation);
    copy->SetLocalScale(1);

    auto& timer = copy->GetOrAdd<SelfDestroy>();
    timer.IsObjectPool = true;
    if (deathtimer > 0) timer.deathtimer = deathtimer;
    // A reused copy may still have the timer of its last use, so for an effect without a time
    // limit it has to be switched off explicitly.
    timer.SetEnabled(deathtimer > 0);
    return copy;
}

}  // namespace game
