#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene_object.h"

namespace game {

/// The copies of one template: the free ones, inactive and parked, and those that are handed out.
/// Other code may destroy a copy at any time; the pool then forgets it.
class Pool {
public:
    /// Copies are made ahead only up to this count. It does not limit spawning.
    static constexpr int cap = 1000;

    Pool(engine::Template original, engine::SceneObject& parking)
        : original(original), parking(parking) {}

    /// Both hand out the copy that has been free the longest, or else a new one.
    engine::SceneObject& Spawn(engine::Vec3 position, engine::Quat rotation,
                               engine::Ref<engine::SceneObject> parent = {});
    engine::SceneObject& Spawn(engine::SceneObject& parent, bool resetScale);
    /// False when the object is not this pool's. A copy that is free already stays as it is.
    bool Unspawn(engine::SceneObject& object);

    /// Makes free copies until it holds `count` in all.
    void MatchObjectCount(int count);
    int GetTotalObjectCount();
    void DestroyFreeCopies();

    /// Tells one hand-out of a copy from the next; 0 for an object that is not handed out.
    std::uint64_t HandOutOf(const engine::SceneObject& object) const;

    /// Oldest release first.
    const std::deque<engine::Ref<engine::SceneObject>>& InactiveList() const {
        return inactiveList;
    }
    /// Oldest hand-out first.
    const std::list<engine::Ref<engine::SceneObject>>& ActiveList() const { return activeList; }

private:
    bool MayHold(const engine::SceneObject& object) const;
    bool HasFreeCopy();
    engine::SceneObject& Take();
    engine::SceneObject& MakeCopy();
    void ForgetDestroyed();

    using Handed = std::list<engine::Ref<engine::SceneObject>>;

    struct Copy {
        engine::Ref<engine::SceneObject> object;
        /// 0 while the copy is free.
        std::uint64_t handOut = 0;
        /// Its place in `activeList` while it is handed out.
        Handed::iterator active;
    };

    engine::Template original;
    engine::Ref<engine::SceneObject> parking;
    std::unordered_map<engine::Handle, Copy> copies;
    /// Marks the entity slots that a copy ever had. Every pool is asked about every object that is
    /// given back, and this turns strangers away without a search.
    std::vector<bool> usedSlots;
    std::deque<engine::Ref<engine::SceneObject>> inactiveList;
    Handed activeList;
    std::uint64_t handOuts = 0;
    std::size_t nextCleaning = 0;
};

}  // namespace game
