#include "foundation/pool/object_pool_manager.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Template;
using Spawned = ObjectPoolManager::Spawned;

constexpr int CopiesMadeAhead = 2;
constexpr float SecondsInactiveBeforeRelease = 1;

}  // namespace

template <class Take>
Spawned ObjectPoolManager::_Spawn(Template original, float activeDuration, Take take) {
    const engine::Ref<ObjectPoolManager> found = Instance();
    if (!found) return {};
    ObjectPoolManager& manager = *found;
    if (!original) {
        engine::LogWarning("NullReferenceException: obj unspecified");
        return {};
    }
    const int id = manager.GetPoolID(original);
    if (id < 0 && manager.showUninitiatedPoolWarning) {
        engine::LogWarning(
            "ObjectPoolManager: trying to spawn uninitiated object ({} (SceneObject)), creating "
            "new pool",
            original->name);
    }
    const Spawned copy =
        take(id < 0 ? manager._New(original, CopiesMadeAhead) : manager.poolList[id]);
    if (activeDuration > 0) Unspawn(copy, activeDuration);
    return copy;
}

Spawned ObjectPoolManager::Spawn(Template original, float activeDuration) {
    return Spawn(original, engine::Vec3{0}, engine::NoRotation, activeDuration);
}

Spawned ObjectPoolManager::Spawn(Template original, engine::Vec3 position, engine::Quat rotation,
                                 float activeDuration) {
    return _Spawn(original, activeDuration,
                  [&](Pool& pool) -> Spawned { return pool.Spawn(position, rotation); });
}

Spawned ObjectPoolManager::Spawn(Template original, SceneObject& parent, float activeDuration,
                                 bool resetScale) {
    return _Spawn(original, activeDuration, [&](Pool& pool) -> Spawned {
        SceneObject& copy = pool.Spawn(parent, resetScale);
        copy.SetLocalPosition({});  // Its own steps may have moved it.
        return copy;
    });
}

Spawned ObjectPoolManager::Spawn(Template original, engine::Vec3 position, engine::Quat rotation,
                                 SceneObject& parent, float activeDuration) {
    return _Spawn(original, activeDuration,
                  [&](Pool& pool) -> Spawned { return pool.Spawn(position, rotation, parent); });
}

void ObjectPoolManager::Unspawn(Spawned object) {
    if (!object) return;
    // While a scene is torn down, the manager may be gone before those who give back to it.
    if (const auto manager = Instance()) manager->_Unspawn(*object);
}

void ObjectPoolManager::Unspawn(Spawned object, float delay) {
    if (!object) return;
    if (const auto manager = Instance()) manager->StartRoutine(manager->Release(object, delay));
}

void ObjectPoolManager::New(Template original, int count) {
    const auto manager = Instance();
    if (manager && original) manager->_New(original, count);
}

void ObjectPoolManager::ClearAll() {
    const auto manager = Instance();
    if (!manager) return;
    for (Pool& pool : manager->poolList) pool.DestroyFreeCopies();
    manager->poolList.clear();
    manager->poolIds.clear();
    manager->directory.Clear();
}

int ObjectPoolManager::GetPoolID(Template original) const {
    const auto found = poolIds.find(original.Id());
    return found == poolIds.end() ? -1 : found->second;
}

Pool& ObjectPoolManager::_New(Template original, int count) {
    const int id = static_cast<int>(poolList.size());
    const auto [entry, isNew] = poolIds.try_emplace(original.Id(), id);
    Pool& pool =
        isNew ? poolList.emplace_back(original, Object(), &directory, id) : poolList[entry->second];
    pool.MatchObjectCount(count);
    return pool;
}

void ObjectPoolManager::_Unspawn(SceneObject& object) {
    if (Pool* pool = PoolOf(object); pool && pool->Unspawn(object)) return;
    engine::DestroyNow(object);
}

std::uint64_t ObjectPoolManager::HandOutOf(const SceneObject& object) const {
    return directory.HandOutOf(object);
}

Pool* ObjectPoolManager::PoolOf(const SceneObject& object) {
    const int pool = directory.PoolOf(object);
    return pool < 0 ? nullptr : &poolList[pool];
}

engine::Routine ObjectPoolManager::Release(Spawned object, float delay) {
    // A copy returned and handed out again meanwhile belongs to its new user: the late release
    // must not take it away from them.
    const std::uint64_t handOut = HandOutOf(*object);
    if (delay > 0) co_await engine::Seconds(delay);
    if (!object || HandOutOf(*object) != handOut) co_return;
    object->SetActive(false);
    co_await engine::Seconds(SecondsInactiveBeforeRelease);
    if (object && HandOutOf(*object) == handOut) _Unspawn(*object);
}

}  // namespace game
