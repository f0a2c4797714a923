#pragma once

#include <deque>

#include "foundation/pool/pool.h"
#include "foundation/singletons/manual_singleton_mono.h"

namespace game {

/// The scene's pools, one for each template, from which units, projectiles and effects are taken
/// and to which they return.
///
/// A timed or delayed release waits in game time, deactivates the object and frees it a second
/// later. It belongs to the hand-out that started it, and leaves the object's next user alone.
class ObjectPoolManager : public ManualSingletonMono<ObjectPoolManager> {
public:
    using Spawned = engine::Ref<engine::SceneObject>;

    /// Warns when a template without a pool is spawned.
    bool showUninitiatedPoolWarning = false;

    /// Each gives an active copy, or nothing for an empty template or a scene without a pool
    /// manager. An `activeDuration` above 0 is a timed release.
    static Spawned Spawn(engine::Template original, float activeDuration = -1);
    static Spawned Spawn(engine::Template original, engine::Vec3 position,
                         engine::Quat rotation = engine::NoRotation, float activeDuration = -1);
    /// At the parent's origin, with no world rotation. `resetScale` gives a reused copy scale 1.
    static Spawned Spawn(engine::Template original, engine::SceneObject& parent,
                         float activeDuration = -1, bool resetScale = true);
    static Spawned Spawn(engine::Template original, engine::Vec3 position, engine::Quat rotation,
                         engine::SceneObject& parent, float activeDuration = -1);

    /// An object that no pool made is destroyed at once.
    static void Unspawn(Spawned object);
    static void Unspawn(Spawned object, float delay);

    /// Makes the template's pool ahead of time, with at least `count` copies.
    static void New(engine::Template original, int count = 2);
    /// Destroys the free copies and forgets every pool.
    static void ClearAll();
    /// Where the free copies are parked.
    static engine::SceneObject& GetOPMTransform() { return Instance()->Object(); }

    /// The index of the template's pool, or -1.
    int GetPoolID(engine::Template original) const;
    std::deque<Pool>& PoolList() { return poolList; }

private:
    template <class Take>
    static Spawned _Spawn(engine::Template original, float activeDuration, Take take);
    Pool& _New(engine::Template original, int count);
    void _Unspawn(engine::SceneObject& object);
    std::uint64_t HandOutOf(const engine::SceneObject& object) const;
    engine::Routine Release(Spawned object, float delay);
    /// The pool that made the object, or null.
    Pool* PoolOf(const engine::SceneObject& object);

    std::deque<Pool> poolList;
    std::unordered_map<engine::Handle, int> poolIds;
    PoolDirectory directory;
};

}  // namespace game
