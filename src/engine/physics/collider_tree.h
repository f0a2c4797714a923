#pragma once

#include <cstdint>
#include <functional>

#include "engine/physics/collider.h"

namespace engine {

/// What a caller of `ColliderTree::ForEachRunning` keeps of a collider from one walk to the next,
/// such as the owner that it found on the collider's object. It starts empty at each enabling.
struct ColliderNote {
    void* owner = nullptr;
    std::uint32_t number = 0;
    /// Tells whether the note still holds, as its writer sees it.
    std::uint64_t mark = 0;
};

/// What is known of a collider from its enabling to its disabling.
struct ColliderEntry {
    Collider* collider = nullptr;
    /// Counts the enablings, so a pooled object gets a new one with each life. Never 0.
    std::uint64_t serial = 0;
    Shape shape;
    /// Its centre in the last fixed step.
    Vec3 wayStart{0};
    /// Of its shape as it was last read.
    Bounds bounds;
    mutable ColliderNote note;
};

/// The running colliders, in a tree of boxes that finds the few that are near a place. It hears of
/// their moves and catches up before each search. Visitors must not enable, disable or move any.
class ColliderTree {
public:
    using Visit = std::function<void(const ColliderEntry&)>;
    using SerialTest = std::function<bool(std::uint64_t serial)>;
    /// Shown a trigger, or a piece of one, and the piece's place among those of the step.
    using TriggerVisit = std::function<void(const ColliderEntry& trigger, std::size_t piece)>;

    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    /// 0 for one that is not running.
    static std::uint64_t SerialOf(const Collider& collider);

    /// These two visit, in no useful order, all that may touch the box or the moving sphere.
    static void ForEachNear(const Bounds& bounds, const Visit& visit);
    static void ForEachAlong(Ray ray, float radius, float length, const Visit& visit);
    /// Visits, in no useful order, all that may touch the sphere, but none that `skip` turns down
    /// by its serial alone, which it is asked before their entries are looked at. It may be empty.
    static void ForEachNearSphere(Vec3 center, float radius, const SerialTest& skip,
                                  const Visit& visit);
    /// Visits all that a search of everywhere may find, in the order of their records, which
    /// walks through memory rather than down the tree.
    static void ForEachRunning(const Visit& visit);

    /// Starts the ways of the colliders that were enabled since the last call.
    static void MarkStarts();
    /// Reads every collider anew, tells `count` how many pieces the triggers' visits come in,
    /// makes them, then starts every way afresh. A trigger whose way passes many colliders is
    /// visited in several pieces: the searches of each with `ForEachNear` see their own share of
    /// the colliders, and together they see each once. The pieces are in the order of the
    /// triggers' enabling, but the visits run side by side on the pool, and beside the tree's
    /// refits: one may search with `ForEachNear` and write only what is its own.
    static void Step(const std::function<void(std::size_t pieces)>& count,
                     const TriggerVisit& visitTrigger);
    static void Reset();
};

}  // namespace engine
