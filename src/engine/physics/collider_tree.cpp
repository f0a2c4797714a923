#include "engine/physics/collider_tree.h"

#include <algorithm>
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
    bool stale = false;
    ListPlace place;
};

struct State {
    btDbvt tree;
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
    if (!std::exchange(stale, true)) state->stale.push_back(this);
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
    state->running.Remove(record.place);
    state->freeSlots.push_back(std::exchange(collider.slot.index, -1));
}

std::uint64_t ColliderTree::SerialOf(const Collider& collider) {
    return collider.slot.index < 0 ? 0 : state->records[collider.slot.index].serial;
}

void ColliderTree::ForEachNear(const Bounds& bounds, const Visit& visit) {
    CatchUp();
    Visitor visitor(visit);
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
