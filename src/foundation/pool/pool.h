#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <unordered_map>
#include <vector>

#include "engine/core/memory.h"
#include "engine/scene/scene_object.h"

namespace game {

/// Which pool made each live copy, by the copy's entity slot, so that an object that is given back
/// finds its pool without asking every pool. It also keeps each copy's hand-out, which timed
/// releases ask for again and again.
class PoolDirectory {
public:
    void Note(const engine::SceneObject& copy, int pool);
    /// -1 for an object that no pool made.
    int PoolOf(const engine::SceneObject& object) const;
    /// For a copy that `Note` got.
    void NoteHandOut(const engine::SceneObject& copy, std::uint64_t handOut);
    /// As its pool tells it.
    std::uint64_t HandOutOf(const engine::SceneObject& object) const;
    void Clear() { makers.clear(); }

private:
    struct Maker {
        std::uint32_t generation = 0;
        int pool = -1;
        std::uint64_t handOut = 0;
    };

    std::vector<Maker> makers;
};

/// The copies of one template: the free ones, inactive and parked, and those that are handed out.
/// Other code may destroy a copy at any time; the pool then forgets it.
class Pool {
public:
    /// Copies are made ahead only up to this count. It does not limit spawning.
    static constexpr int cap = 1000;

    /// Each copy that it makes is noted in `directory`, if any, as made by pool `id`.
    Pool(engine::Template original, engine::SceneObject& parking,
         PoolDirectory* directory = nullptr, int id = -1)
        : original(original), parking(parking), directory(directory), id(id) {}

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
    const auto& ActiveList() const { return activeList; }

private:
    bool MayHold(const engine::SceneObject& object) const;
    bool HasFreeCopy();
    engine::SceneObject& Take();
    engine::SceneObject& MakeCopy();
    void ForgetDestroyed();

    /// Copies are handed out and given back all the time, so the list's nodes are kept.
    using Handed = std::list<engine::Ref<engine::SceneObject>,
                             engine::BlockAllocator<engine::Ref<engine::SceneObject>>>;

    struct Copy {
        engine::Ref<engine::SceneObject> object;
        /// 0 while the copy is free.
        std::uint64_t handOut = 0;
        /// Its place in `activeList` while it is handed out.
        Handed::iterator active;
    };

    engine::Template original;
    engine::Ref<engine::SceneObject> parking;
    PoolDirectory* directory;
    int id;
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
