/*
 * Adds up game time while enabled and, at the limit, pools or destroys the object; enabling it
 * again restarts the count.
 */
#include "battle/overlays/self_destroy.h"

#include "engine/core/time.h"
#include "foundation/pool/object_pool_manager.h"

namespace game {

void SelfDestroy::OnUpdate() {
    timer += engine::Time::Delta();
    if (timer < deathtimer) return;
    if (IsObjectPool) {
        ObjectPoolManager::Unspawn(Object());
    } else {
        engine::Destroy(Object());
    }
}

}  // namespace game
