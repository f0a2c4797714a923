#include "engine/physics/collider_tree.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/scene/move_watcher.h"

namespace engine {
namespace {

/// A leaf is this much larger than its collider, so a walker seldom changes the tree.
constexpr float Slack = 0.2f;

/// A running collider's entry, with its leaf in the tree. It hears its object move.
struct Record final : ColliderEntry, MoveWatcher {
    void OnMoved() override;

    btDbvtNode* leaf = nullptr;
    /// Of its shape as it was last read.
    Bounds bounds;
    bool stale = false;
    ListPlace place;
};

/// The running colliders of one moment in the buckets of a flat grid over x and z. A run of
/// searches between two changes, such as those of the clouds and the healers in a frame, shares it
/// in place of going down the tree each time, which in a crowd finds many leaves on the way.
class Buckets {
public:
    void Fill(ActiveList<Record>& running);
    /// Visits each collider whose box meets the bounds once, in no useful order.
    void ForEachNear(const Bounds& bounds, const ColliderTree::Visit& visit) const;

private:
    /// The bounds are kept at hand, as most that a search looks at are turned down.
    struct Member {
        Record* record;
        Bounds bounds;
        Vec2i low;
        Vec2i high;
    };

    Vec2i CellOf(float x, float z) const;

    Vec2 origin{0};
    float cell = 1;
    Vec2i cells{0};
    std::vector<Member> members;
    /// By cell, the start of its members in `slots`, and one more at the end.
    std::vector<int> starts;
    std::vector<int> slots;
    /// Those that span too many cells, which every search looks at.
    std::vector<int> large;
};

struct State {
    btDbvt tree;
    Buckets buckets;
    /// Grows with every enabling, disabling and move of a collider, and with every fixed step.
    std::uint64_t changes = 1;
    /// The count at the last search, at the filling of the buckets, and the leaves that the tree
    /// gave to the searches since the last change: once they are many, the buckets pay.
    std::uint64_t lastSearch = 0;
    std::uint64_t filled = 0;
    std::size_t leavesSinceChange = 0;
    /// A deque, since the tree and the objects point into it.
    std::deque<Record> records;
    std::vector<int> freeSlots;
    ActiveList<Record> running;
    /// These two may hold records that were given up since.
    std::vector<Record*> stale;
    std::vector<Record*> unstarted;
    std::uint64_t lastSerial = 0;
};

std::unique_ptr<State> state = std::make_unique<State>();

void Record::OnMoved() {
    if (!std::exchange(stale, true)) {
        state->stale.push_back(this);
        ++state->changes;
    }
}

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM({bounds.min.x, bounds.min.y, bounds.min.z},
                                {bounds.max.x, bounds.max.y, bounds.max.z});
}

void RemoveLeaf(Record& record) {
    if (record.leaf) state->tree.remove(std::exchange(record.leaf, nullptr));
}

void Refresh(Record& record) {
    record.shape = record.collider->WorldShape();
    const Bounds bounds = record.shape.WorldBounds();
    record.bounds = bounds;
    // One box that is not a number would hide the others of its branch.
    if (!std::isfinite(glm::dot(bounds.Size(), Vec3{1}))) return RemoveLeaf(record);

    btDbvtVolume volume = VolumeOf(bounds);
    if (record.leaf && record.leaf->volume.Contain(volume)) return;
    volume.Expand({Slack, Slack, Slack});
    if (record.leaf) {
        state->tree.update(record.leaf, volume);
    } else {
        record.leaf = state->tree.insert(volume, &record);
    }
}

void CatchUp() {
    // By index: reading a transform may settle a layout, which moves more.
    for (std::size_t i = 0; i < state->stale.size(); ++i) {
        Record& record = *state->stale[i];
        record.stale = false;
        if (record.collider) Refresh(record);
    }
    state->stale.clear();
}

/// Hands each leaf that the tree finds to a visit.
struct Visitor : btDbvt::ICollide {
    explicit Visitor(const ColliderTree::Visit& visit) : visit(visit) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { visit(*static_cast<Record*>(leaf->data)); }

    const ColliderTree::Visit& visit;
};

/// Goes down only into the boxes that a sphere of `radius` may touch on its way along the ray.
struct VisitorAlong final : Visitor {
    VisitorAlong(const ColliderTree::Visit& visit, Ray ray, float radius, float length)
        : Visitor(visit), ray(ray), radius(radius), length(length) {}

    bool Descent(const btDbvtNode* node) override {
        float entry = 0;
        float exit = length;
        for (int axis = 0; axis < 3; ++axis) {
            const float low = node->volume.Mins()[axis] - radius - ray.origin[axis];
            const float high = node->volume.Maxs()[axis] + radius - ray.origin[axis];
            const float pace = ray.direction[axis];
            if (pace == 0) {
                if (low > 0 || high < 0) return false;
                continue;
            }
            entry = std::max(entry, std::min(low / pace, high / pace));
            exit = std::min(exit, std::max(low / pace, high / pace));
        }
        return entry <= exit;
    }

    Ray ray;
    float radius;
    float length;
};

bool Meet(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

/// A member that spans more cells than this is looked at by every search.
constexpr int LargeCells = 64;
/// At most this many cells for each member.
constexpr std::size_t CellsPerMember = 4;

Vec2i Buckets::CellOf(float x, float z) const {
    const auto index = [&](float at, int count) {
        const float place = std::floor(at / cell);
        // Also for a search without bounds.
        if (!(place > 0)) return 0;
        return place < static_cast<float>(count) ? static_cast<int>(place) : count - 1;
    };
    return {index(x - origin.x, cells.x), index(z - origin.y, cells.y)};
}

void Buckets::Fill(ActiveList<Record>& running) {
    members.clear();
    large.clear();
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    running.ForEach([&](Record& record) {
        // Those without a leaf are hidden from the tree's searches too.
        if (!record.leaf) return;
        members.push_back({&record, record.bounds, {}, {}});
        low = glm::min(low, Vec2{record.bounds.min.x, record.bounds.min.z});
        high = glm::max(high, Vec2{record.bounds.max.x, record.bounds.max.z});
    });
    if (members.empty()) {
        cells = {0, 0};
        starts.assign(1, 0);
        slots.clear();
        return;
    }
    const Vec2 size = glm::max(high - low, Vec2{1e-3f});
    // About as many cells as members, and no cell smaller than a walker's stride.
    cell = std::max(1.0f, std::sqrt(size.x * size.y / static_cast<float>(members.size())));
    cell = std::max(cell,
                    std::max(size.x, size.y) / static_cast<float>(CellsPerMember * members.size()));
    origin = low;
    cells = {static_cast<int>(size.x / cell) + 1, static_cast<int>(size.y / cell) + 1};

    starts.assign(static_cast<std::size_t>(cells.x) * cells.y + 1, 0);
    for (std::size_t i = 0; i < members.size(); ++i) {
        Member& member = members[i];
        const Bounds& bounds = member.bounds;
        member.low = CellOf(bounds.min.x, bounds.min.z);
        member.high = CellOf(bounds.max.x, bounds.max.z);
        const Vec2i span = member.high - member.low + 1;
        if (span.x * span.y > LargeCells) {
            large.push_back(static_cast<int>(i));
            continue;
        }
        for (int z = member.low.y; z <= member.high.y; ++z) {
            for (int x = member.low.x; x <= member.high.x; ++x) ++starts[z * cells.x + x + 1];
        }
    }
    for (std::size_t i = 1; i < starts.size(); ++i) starts[i] += starts[i - 1];
    slots.resize(starts.back());
    std::vector<int> next(starts.begin(), starts.end() - 1);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Member& member = members[i];
        const Vec2i span = member.high - member.low + 1;
        if (span.x * span.y > LargeCells) continue;
        for (int z = member.low.y; z <= member.high.y; ++z) {
            for (int x = member.low.x; x <= member.high.x; ++x) {
                slots[next[z * cells.x + x]++] = static_cast<int>(i);
            }
        }
    }
}

void Buckets::ForEachNear(const Bounds& bounds, const ColliderTree::Visit& visit) const {
    if (members.empty()) return;
    // The tree's leaves are larger than their colliders; so that nothing that a search of the
    // tree would meet is missed, the box grows by as much.
    Bounds reach = bounds;
    reach.min -= Vec3{Slack};
    reach.max += Vec3{Slack};
    for (const int index : large) {
        if (Meet(members[index].bounds, reach)) visit(*members[index].record);
    }
    const Vec2i low = CellOf(reach.min.x, reach.min.z);
    const Vec2i high = CellOf(reach.max.x, reach.max.z);
    for (int z = low.y; z <= high.y; ++z) {
        for (int x = low.x; x <= high.x; ++x) {
            const int cellIndex = z * cells.x + x;
            for (int slot = starts[cellIndex]; slot < starts[cellIndex + 1]; ++slot) {
                const Member& member = members[slots[slot]];
                // Only in the first cell that it shares with the search.
                if (std::max(member.low.x, low.x) != x || std::max(member.low.y, low.y) != z) {
                    continue;
                }
                if (Meet(member.bounds, reach)) visit(*member.record);
            }
        }
    }
}

int TakeSlot() {
    if (state->freeSlots.empty()) {
        state->records.emplace_back();
        return static_cast<int>(state->records.size()) - 1;
    }
    const int index = state->freeSlots.back();
    state->freeSlots.pop_back();
    return index;
}

}  // namespace

void ColliderTree::Add(Collider& collider) {
    collider.slot.index = TakeSlot();
    Record& record = state->records[collider.slot.index];
    record.collider = &collider;
    record.serial = ++state->lastSerial;
    ++state->changes;
    state->running.Add(record, record.place);
    state->unstarted.push_back(&record);
    collider.Object().AddWatcher(record);
    record.OnMoved();
}

void ColliderTree::Remove(Collider& collider) {
    if (collider.slot.index < 0) return;
    Record& record = state->records[collider.slot.index];
    collider.Object().RemoveWatcher(record);
    RemoveLeaf(record);
    record.collider = nullptr;
    ++state->changes;
    state->running.Remove(record.place);
    state->freeSlots.push_back(std::exchange(collider.slot.index, -1));
}

std::uint64_t ColliderTree::SerialOf(const Collider& collider) {
    return collider.slot.index < 0 ? 0 : state->records[collider.slot.index].serial;
}

void ColliderTree::ForEachNear(const Bounds& bounds, const Visit& visit) {
    CatchUp();
    if (state->lastSearch != state->changes) {
        state->lastSearch = state->changes;
        state->leavesSinceChange = 0;
    }
    if (state->filled != state->changes && state->leavesSinceChange > state->running.Size() / 2) {
        state->buckets.Fill(state->running);
        state->filled = state->changes;
    }
    if (state->filled == state->changes) return state->buckets.ForEachNear(bounds, visit);

    std::size_t& leaves = state->leavesSinceChange;
    const Visit counted = [&](const ColliderEntry& entry) {
        ++leaves;
        visit(entry);
    };
    Visitor visitor(counted);
    state->tree.collideTV(state->tree.m_root, VolumeOf(bounds), visitor);
}

void ColliderTree::ForEachAlong(Ray ray, float radius, float length, const Visit& visit) {
    CatchUp();
    VisitorAlong visitor(visit, ray, radius, length);
    btDbvt::collideTU(state->tree.m_root, visitor);
}

void ColliderTree::MarkStarts() {
    for (Record* record : state->unstarted) {
        if (record->collider) record->wayStart = record->collider->WorldShape().center;
    }
    state->unstarted.clear();
}

void ColliderTree::Step(const Visit& visitTrigger) {
    // The fields of a collider that stands still are read anew.
    ++state->changes;
    state->running.ForEach([](Record& record) { record.OnMoved(); });
    CatchUp();
    state->tree.optimizeIncremental(1);
    state->running.ForEach([&](Record& record) {
        if (record.leaf && record.collider->isTrigger) visitTrigger(record);
        record.wayStart = record.shape.center;
    });
}

void ColliderTree::Reset() {
    state = std::make_unique<State>();
}

}  // namespace engine
