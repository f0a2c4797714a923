#include "engine/physics/collider_tree.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <limits>
#include <thread>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/core/workers.h"
#include "engine/scene/move_watcher.h"

namespace engine {
namespace {

/// A leaf is this much larger than its collider, so a walker seldom changes the tree.
constexpr float Slack = 0.2f;
/// And this much more ahead on the way that it went since its last refit. The triggers' searches
/// look at the colliders themselves, so only the tree's own searches see more leaves.
constexpr float Ahead = 0.8f;
/// Far beyond what rounding makes of a shape's distance, so a collider whose box is this much
/// farther from a sphere than its radius surely misses it.
constexpr float SureMargin = 1e-2f;
/// Fewer stale colliders than this are read on the calling thread alone.
constexpr std::size_t ReadsOnPool = 128;
constexpr std::size_t ReadsPerChunk = 48;
/// The parents under which colliders are read on the pool, such as the crowd's, are few.
constexpr std::size_t MostParents = 8;
/// How far into a round a child is sought for each of them: the children of one parent are mostly
/// moved together, so one of each is near the front, and the list is not walked twice.
constexpr std::size_t ParentSearch = 32;
/// A trigger whose search looks at more of the buckets' members than this is visited in pieces of
/// about as many, so that one long beam does not hold up a step.
constexpr std::size_t MembersPerPiece = 64;

/// A running collider's entry, with its leaf in the tree. It hears its object move.
struct Record final : ColliderEntry, MoveWatcher {
    void OnMoved() override;

    btDbvtNode* leaf = nullptr;
    /// A copy of its leaf's box, so that a move within it is seen without a trip to the leaf.
    Bounds fat;
    /// The centre of its shape when its leaf was last fitted.
    Vec3 refitAt{0};
    Collider::Form form;
    /// A layout may move the object as its place is read, so it is read at every step.
    bool onLayout = false;
    /// The collider's, as read at the last step or since, so that a step finds its triggers
    /// without a second trip to every collider.
    bool isTrigger = false;
    bool stale = false;
    /// Whether another collider may be on its object, whose transform the two would read at once.
    bool sharesObject = false;
    /// Whether its shape reads the object's rotation as well as its matrix.
    bool turns = false;
    /// Of its object, as last read.
    Handle parent;
    ListPlace place;
};

/// The running colliders of one moment in the buckets of a flat grid over x and z, each in the
/// cell of its centre. A run of searches between two changes, such as those of the clouds and the
/// healers in a frame, shares it in place of going down the tree each time, which in a crowd finds
/// many leaves on the way.
class Buckets {
public:
    /// The bounds and the serial are kept at hand, as most that a search looks at are turned down.
    struct Member {
        Record* record;
        Bounds bounds;
        std::uint64_t serial;
    };

    void Fill(ActiveList<Record>& running);
    /// The same, in three parts, for a walk over the running colliders that has more to do.
    void Clear() { all.clear(); }
    void Add(Record& record) { all.push_back({&record, record.bounds, record.serial}); }
    void Sort();
    /// Shows `look` each member whose box meets the bounds once, in no useful order, of those in
    /// the rows [firstRow, endRow) of the grid, and the large ones with `large`.
    template <class Look>
    void ForEachNear(const Bounds& bounds, Look&& look, int firstRow = 0,
                     int endRow = std::numeric_limits<int>::max(), bool large = true) const;
    /// The rows of the grid that a search of the bounds looks at, first and last.
    Vec2i RowsNear(const Bounds& bounds) const;
    /// How many members a search of the bounds looks at in one of those rows.
    std::size_t CountNear(const Bounds& bounds, int row) const;

private:
    Vec2i CellOf(float x, float z) const;
    /// The bounds that a search looks at in place of the given ones.
    Bounds Wanted(const Bounds& bounds) const;

    Vec2 origin{0};
    float cell = 1;
    Vec2i cells{0};
    /// How far the box of a member in the grid reaches out of its cell's centre line, at most.
    Vec2 reach{0};
    /// In the grid's order, by cell.
    std::vector<Member> members;
    /// By cell, where its members begin, and one more at the end.
    std::vector<int> starts;
    /// Those too large for the grid, which every search looks at.
    std::vector<Member> large;
    /// Kept for their room: all that are filled in, and the cell of each and where its next goes.
    std::vector<Member> all;
    std::vector<int> cellOf;
    std::vector<int> next;
};

/// The share of the colliders that the searches of a trigger's piece see: some rows of the
/// buckets, and the large members with the first piece.
struct Share {
    int firstRow = 0;
    int endRow = std::numeric_limits<int>::max();
    bool first = true;
};

/// A trigger's visit, or a part of it: the searches of its visit see those rows of the buckets.
struct Piece {
    Record* trigger;
    Share share;
};

/// What a read of a stale record on the pool came to.
enum class Reading : std::uint8_t { LeafHolds, Refit, LeftForCaller };

struct State {
    // A leaf that outgrows its box goes back in near where it was, not from the top: walkers move
    // little between two refits, and a walk down the whole tree for each costs more than the
    // searches lose.
    State() { tree.m_lkhd = 1; }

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
    /// By place in `stale`, from the first that went to the pool.
    std::vector<Reading> readings;
    /// The parents of colliders' objects that were read on this thread, those among them that no
    /// layout moves, and those of these whose children may be read side by side in this round.
    std::vector<Handle> parents;
    std::vector<Handle> plainParents;
    std::vector<Handle> readyParents;
    /// Those of a step, kept for their room.
    std::vector<Record*> triggers;
    std::vector<Record*> refits;
    std::vector<Piece> pieces;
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

Bounds BoundsOf(const btDbvtVolume& volume) {
    const btVector3& min = volume.Mins();
    const btVector3& max = volume.Maxs();
    return {{min.x(), min.y(), min.z()}, {max.x(), max.y(), max.z()}};
}

/// Whether `outer` holds all of `inner`, as the tree's boxes tell it.
bool Contains(const Bounds& outer, const Bounds& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.min.z <= inner.min.z &&
           outer.max.x >= inner.max.x && outer.max.y >= inner.max.y && outer.max.z >= inner.max.z;
}

void RemoveLeaf(Record& record) {
    if (record.leaf) state->tree.remove(std::exchange(record.leaf, nullptr));
}

bool IsFinite(const Bounds& bounds) {
    return std::isfinite(glm::dot(bounds.Size(), Vec3{1}));
}

/// Reads the collider and its object anew, and tells whether its leaf must change.
bool Read(Record& record) {
    record.isTrigger = record.collider->isTrigger;
    record.shape = record.collider->WorldShape();
    record.form = record.collider->FormNow();
    record.onLayout = record.collider->Object().HasRect();
    record.parent = record.collider->Object().Parent().Id();
    record.bounds = record.shape.WorldBounds();
    return !IsFinite(record.bounds) || !record.leaf || !Contains(record.fat, record.bounds);
}

/// Brings the leaf to the bounds that were read.
void Refit(Record& record) {
    const Bounds& bounds = record.bounds;
    // One box that is not a number would hide the others of its branch.
    if (!IsFinite(bounds)) return RemoveLeaf(record);

    btDbvtVolume volume = VolumeOf(bounds);
    volume.Expand({Slack, Slack, Slack});
    const Vec3 center = bounds.Center();
    if (record.leaf) {
        // A walker keeps to its way: its leaf reaches further ahead on it, so that it outgrows
        // the leaf less often.
        const Vec3 way = center - record.refitAt;
        const float length = Length(way);
        if (length > 0 && std::isfinite(length)) {
            const Vec3 reach = way * (Ahead / length);
            volume.SignedExpand({reach.x, reach.y, reach.z});
        }
        state->tree.update(record.leaf, volume);
    } else {
        record.leaf = state->tree.insert(volume, &record);
    }
    record.refitAt = center;
    record.fat = BoundsOf(record.leaf->volume);
}

/// Refits at once, or notes the record in `later` when there is one.
void Refresh(Record& record, std::vector<Record*>* later) {
    if (!Read(record)) return;
    if (later) return later->push_back(&record);
    Refit(record);
}

/// What a refresh reads first of a collider and its object, asked for a few records ahead.
void FetchRecord(const Record& record) {
    __builtin_prefetch(&record);
}

void FetchCollider(const Record& record) {
    if (record.collider) __builtin_prefetch(record.collider);
}

void FetchObject(const Record& record) {
    if (!record.collider) return;
    const char* object = reinterpret_cast<const char*>(&record.collider->Object());
    // Its transform's lines: the flags, the local place, the world matrix.
    for (int line = 0; line < 3; ++line) __builtin_prefetch(object + 64 * line);
}

bool Holds(const std::vector<Handle>& handles, Handle handle) {
    return std::ranges::find(handles, handle) != handles.end();
}

/// Neither it nor any of its parents has a rectangle, so no layout moves it or what lies below it.
bool IsPlain(Handle handle) {
    const auto* object = dynamic_cast<const SceneObject*>(detail::Resolve(handle));
    if (!object) return false;
    for (; object; object = object->Parent().Get()) {
        if (object->HasRect()) return false;
    }
    return true;
}

/// Whether a read of the record touches nothing that another's does, nor moves anything. An
/// object's transform is worked out from its own fields and those of its parents, which a read
/// settles and marks: a root's alone, or one of a parent whose mark and transform are already up.
bool ReadsAlone(const Record& record) {
    if (record.sharesObject) return false;
    const SceneObject& object = record.collider->Object();
    if (object.HasRect()) return false;
    const Handle parent = object.Parent().Id();
    return parent == Handle{} || Holds(state->readyParents, parent);
}

/// Readies the known parents for reads of their children side by side: the read of a child settles
/// its parent and marks it, as reads of the others would.
void ReadyParents(std::size_t from, std::size_t to) {
    std::vector<Record*>& stale = state->stale;
    std::vector<Handle>& ready = state->readyParents;
    ready.clear();
    const std::vector<Handle>& plain = state->plainParents;
    const std::size_t end = std::min(to, from + ParentSearch);
    for (std::size_t i = from; i < end && ready.size() < plain.size(); ++i) {
        if (i + 8 < end) FetchRecord(*stale[i + 8]);
        Record& record = *stale[i];
        if (!record.collider || !record.turns || record.sharesObject || !record.stale) continue;
        if (!Holds(plain, record.parent) || Holds(ready, record.parent)) continue;
        if (record.collider->Object().HasRect()) continue;
        record.stale = false;
        state->readings[i - from] = Read(record) ? Reading::Refit : Reading::LeafHolds;
        // It may have moved to another parent since it was last read.
        if (Holds(plain, record.parent) && !Holds(ready, record.parent) && IsPlain(record.parent)) {
            ready.push_back(record.parent);
        }
    }
}

/// Notes the parent of one that was read on this thread, so that its siblings may be read on the
/// pool from the next round on.
void NoteParent(const Record& record) {
    std::vector<Handle>& parents = state->parents;
    if (record.parent == Handle{} || Holds(parents, record.parent)) return;
    if (parents.size() >= MostParents) {
        // Those of a scene that has gone make room for the next one's.
        const auto gone = [](Handle parent) { return !detail::Resolve(parent); };
        std::erase_if(parents, gone);
        std::erase_if(state->plainParents, gone);
        if (parents.size() >= MostParents) return;
    }
    parents.push_back(record.parent);
    if (IsPlain(record.parent)) state->plainParents.push_back(record.parent);
}

/// Reads the stale records from `from` on, side by side, all but those that the caller must read
/// itself; then refits their leaves in the order of the list, as one read after another would.
void CatchUpOnPool(std::size_t from, std::vector<Record*>* later) {
    std::vector<Record*>& stale = state->stale;
    const std::size_t to = stale.size();
    std::vector<Reading>& readings = state->readings;
    readings.assign(to - from, Reading::LeftForCaller);
    ReadyParents(from, to);
    ForEachInParallel(to - from, ReadsPerChunk, [&](std::size_t begin, std::size_t end) {
        const std::size_t last = from + end;
        for (std::size_t i = from + begin; i < last; ++i) {
            if (i + 6 < last) FetchRecord(*stale[i + 6]);
            if (i + 4 < last) FetchCollider(*stale[i + 4]);
            if (i + 2 < last) FetchObject(*stale[i + 2]);
            Record& record = *stale[i];
            if (readings[i - from] != Reading::LeftForCaller) continue;
            if (!record.collider || !ReadsAlone(record)) continue;
            record.stale = false;
            readings[i - from] = Read(record) ? Reading::Refit : Reading::LeafHolds;
        }
    });
    for (std::size_t i = from; i < to; ++i) {
        Record& record = *stale[i];
        switch (readings[i - from]) {
            case Reading::LeafHolds: break;
            case Reading::Refit:
                if (later) {
                    later->push_back(&record);
                } else {
                    Refit(record);
                }
                break;
            case Reading::LeftForCaller:
                record.stale = false;
                if (!record.collider) break;
                Refresh(record, later);
                NoteParent(record);
                break;
        }
    }
}

/// With `later`, the leaves are not refitted but the records that need it noted there, in order.
void CatchUp(std::vector<Record*>* later = nullptr) {
    std::vector<Record*>& stale = state->stale;
    if (stale.empty()) return;
    // A crowd's moves are read on the pool. Those that a read there leaves for this thread may
    // settle a layout, which moves more: the next round takes those.
    std::size_t from = 0;
    while (stale.size() - from >= ReadsOnPool) {
        const std::size_t to = stale.size();
        CatchUpOnPool(from, later);
        from = to;
    }
    // By index: reading a transform may settle a layout, which moves more.
    for (std::size_t i = from; i < stale.size(); ++i) {
        if (i + 6 < stale.size()) FetchRecord(*stale[i + 6]);
        if (i + 4 < stale.size()) FetchCollider(*stale[i + 4]);
        if (i + 2 < stale.size()) FetchObject(*stale[i + 2]);
        Record& record = *stale[i];
        record.stale = false;
        if (record.collider) Refresh(record, later);
    }
    state->stale.clear();
}

/// Hands each leaf that the tree finds to a visit.
template <class Visit>
struct Visitor : btDbvt::ICollide {
    explicit Visitor(const Visit& visit) : visit(visit) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { visit(*static_cast<Record*>(leaf->data)); }

    const Visit& visit;
};

/// Goes down only into the boxes that a sphere of `radius` may touch on its way along the ray.
struct VisitorAlong final : Visitor<ColliderTree::Visit> {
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

/// A member larger than this many cells across is looked at by every search.
constexpr float LargeCells = 4;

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
    Clear();
    running.ForEach([&](Record& record) {
        // Those without a leaf are hidden from the tree's searches too.
        if (record.leaf) Add(record);
    });
    Sort();
}

void Buckets::Sort() {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (const Member& member : all) {
        const Vec3 center = member.bounds.Center();
        low = glm::min(low, Vec2{center.x, center.z});
        high = glm::max(high, Vec2{center.x, center.z});
    }
    members.clear();
    large.clear();
    reach = Vec2{0};
    const Vec2 size = glm::max(high - low, Vec2{1e-3f});
    // About as many cells as members, and none smaller than a walker's stride.
    cell = all.empty() ? 1 : std::max(1.0f, std::sqrt(size.x * size.y / all.size()));
    // So that the count of cells stays in bounds however far apart two colliders are.
    cell = std::max(cell, std::max(size.x, size.y) / static_cast<float>(4 * all.size() + 1));
    origin = low;
    cells = all.empty() ? Vec2i{0} : Vec2i{size / cell} + 1;

    starts.assign(static_cast<std::size_t>(cells.x) * cells.y + 1, 0);
    cellOf.assign(all.size(), -1);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Bounds& bounds = all[i].bounds;
        const Vec2 half = Vec2{bounds.max.x - bounds.min.x, bounds.max.z - bounds.min.z} / 2.0f;
        if (std::max(half.x, half.y) > LargeCells * cell / 2) {
            large.push_back(all[i]);
            continue;
        }
        reach = glm::max(reach, half);
        const Vec3 center = bounds.Center();
        const Vec2i place = CellOf(center.x, center.z);
        cellOf[i] = place.y * cells.x + place.x;
        ++starts[cellOf[i] + 1];
    }
    for (std::size_t i = 1; i < starts.size(); ++i) starts[i] += starts[i - 1];
    members.resize(starts.back());
    next.assign(starts.begin(), starts.end() - 1);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (cellOf[i] >= 0) members[next[cellOf[i]]++] = all[i];
    }
}

Bounds Buckets::Wanted(const Bounds& bounds) const {
    // The tree's leaves are larger than their colliders; so that nothing that a search of the
    // tree would meet is missed, the box grows by as much.
    Bounds wanted = bounds;
    wanted.min -= Vec3{Slack};
    wanted.max += Vec3{Slack};
    return wanted;
}

Vec2i Buckets::RowsNear(const Bounds& bounds) const {
    const Bounds wanted = Wanted(bounds);
    return {CellOf(0, wanted.min.z - reach.y).y, CellOf(0, wanted.max.z + reach.y).y};
}

std::size_t Buckets::CountNear(const Bounds& bounds, int row) const {
    if (members.empty()) return 0;
    const Bounds wanted = Wanted(bounds);
    const int low = CellOf(wanted.min.x - reach.x, 0).x;
    const int high = CellOf(wanted.max.x + reach.x, 0).x;
    return starts[row * cells.x + high + 1] - starts[row * cells.x + low];
}

template <class Look>
void Buckets::ForEachNear(const Bounds& bounds, Look&& look, int firstRow, int endRow,
                          bool withLarge) const {
    const Bounds wanted = Wanted(bounds);
    if (withLarge) {
        for (const Member& member : large) {
            if (Meet(member.bounds, wanted)) look(member);
        }
    }
    if (members.empty()) return;
    const Vec2i low = CellOf(wanted.min.x - reach.x, wanted.min.z - reach.y);
    const Vec2i high = CellOf(wanted.max.x + reach.x, wanted.max.z + reach.y);
    for (int z = std::max(low.y, firstRow); z <= std::min(high.y, endRow - 1); ++z) {
        const int row = z * cells.x;
        for (int index = starts[row + low.x]; index < starts[row + high.x + 1]; ++index) {
            if (Meet(members[index].bounds, wanted)) look(members[index]);
        }
    }
}

thread_local Share share;

/// Catches up, then tells whether a search goes to the buckets, which it fills once the searches
/// since the last change have been shown many leaves.
bool StartSearch() {
    CatchUp();
    if (state->lastSearch != state->changes) {
        state->lastSearch = state->changes;
        state->leavesSinceChange = 0;
    }
    if (state->filled != state->changes && state->leavesSinceChange > state->running.Size() / 2) {
        state->buckets.Fill(state->running);
        state->filled = state->changes;
    }
    return state->filled == state->changes;
}

/// Shows `look` the bounds, the serial and the record of each collider whose box may meet the
/// bounds, from the buckets or from the tree.
template <class Look>
void SearchNear(const Bounds& bounds, Look&& look) {
    if (StartSearch()) {
        return state->buckets.ForEachNear(
            bounds,
            [&](const Buckets::Member& member) {
                look(member.bounds, member.serial, *member.record);
            },
            share.firstRow, share.endRow, share.first);
    }
    // The tree holds them all, so the first piece sees them.
    if (!share.first) return;

    std::size_t& leaves = state->leavesSinceChange;
    auto counted = [&](const Record& record) {
        ++leaves;
        look(record.bounds, record.serial, record);
    };
    Visitor<decltype(counted)> visitor(counted);
    state->tree.collideTV(state->tree.m_root, VolumeOf(bounds), visitor);
}

/// Adds the trigger's pieces, about equal in the members that its search looks at. Its search
/// covers its way, which a step takes from its start to where it is.
void Split(Record& trigger, std::vector<Piece>& pieces) {
    const Buckets& buckets = state->buckets;
    Shape atStart = trigger.shape;
    atStart.center = trigger.wayStart;
    Bounds reach = trigger.bounds;
    reach.Include(atStart.WorldBounds());
    const Vec2i rows = buckets.RowsNear(reach);
    std::size_t members = 0;
    int firstRow = 0;
    for (int row = rows.x; row <= rows.y; ++row) {
        members += buckets.CountNear(reach, row);
        if (members >= MembersPerPiece && row < rows.y) {
            pieces.push_back({&trigger, {firstRow, row + 1, firstRow == 0}});
            firstRow = row + 1;
            members = 0;
        }
    }
    pieces.push_back({&trigger, {firstRow, std::numeric_limits<int>::max(), firstRow == 0}});
}

void VisitPiece(const Piece& piece, std::size_t index, const ColliderTree::TriggerVisit& visit) {
    share = piece.share;
    // Whatever the visit does, the thread's later searches see all.
    const struct Leave {
        ~Leave() { share = {}; }
    } leave;
    visit(*piece.trigger, index);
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
    record.note = {};
    record.sharesObject = false;
    record.turns = !dynamic_cast<const SphereCollider*>(&collider);
    for (const auto& component : collider.Object().Components()) {
        const auto* other = dynamic_cast<const Collider*>(component.get());
        if (other && other != &collider && other->slot.index >= 0) {
            state->records[other->slot.index].sharesObject = true;
            record.sharesObject = true;
        }
    }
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
    SearchNear(bounds, [&](const Bounds&, std::uint64_t, const Record& record) { visit(record); });
}

void ColliderTree::ForEachNearSphere(Vec3 center, float radius, const SerialTest& skip,
                                     const Visit& visit) {
    const float reach = radius + SureMargin;
    SearchNear(Shape::Sphere(center, radius).WorldBounds(),
               [&](const Bounds& box, std::uint64_t serial, const Record& record) {
                   const Vec3 outside =
                       glm::max(glm::max(box.min - center, center - box.max), Vec3{0});
                   if (glm::dot(outside, outside) > reach * reach) return;
                   if (skip && skip(serial)) return;
                   visit(record);
               });
}

void ColliderTree::ForEachRunning(const Visit& visit) {
    // Counted as the search of everywhere that it stands for, so the searches after it go where
    // they would go then.
    const bool fromBuckets = StartSearch();
    std::size_t leaves = 0;
    std::deque<Record>& records = state->records;
    for (std::size_t i = 0, count = records.size(); i < count; ++i) {
        // What a walk reads of an entry spans three lines, which the pool may have written last.
        if (i + 4 < count) {
            const char* ahead = reinterpret_cast<const char*>(&records[i + 4]);
            for (int line = 0; line < 3; ++line) __builtin_prefetch(ahead + 64 * line);
        }
        Record& record = records[i];
        if (!record.collider || !record.leaf) continue;
        ++leaves;
        visit(record);
    }
    if (!fromBuckets) state->leavesSinceChange += leaves;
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

void ColliderTree::Step(const std::function<void(std::size_t)>& count,
                        const TriggerVisit& visitTrigger) {
    // The fields of a collider that stands still are read anew.
    ++state->changes;
    state->running.ForEach(
        [](Record& record) {
            // One that moved is read anyway; one that stands still only if its fields changed.
            if (record.stale) return;
            record.isTrigger = record.collider->isTrigger;
            if (record.onLayout || record.collider->FormNow() != record.form) record.OnMoved();
        },
        FetchRecord, FetchCollider);
    // The tree is not searched again in the step, so its leaves are refitted beside the searches.
    std::vector<Record*>& refits = state->refits;
    refits.clear();
    CatchUp(&refits);
    const auto refitAll = [&] {
        // The leaves are spread through memory, and each refit waits for its own and its
        // parent's: they are asked for a few refits ahead.
        const std::size_t count = refits.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (i + 6 < count) {
                __builtin_prefetch(&refits[i + 6]->bounds);
                __builtin_prefetch(&refits[i + 6]->leaf);
            }
            if (i + 3 < count && refits[i + 3]->leaf) __builtin_prefetch(refits[i + 3]->leaf);
            if (i + 1 < count && refits[i + 1]->leaf && refits[i + 1]->leaf->parent) {
                __builtin_prefetch(refits[i + 1]->leaf->parent);
            }
            Refit(*refits[i]);
        }
        state->tree.optimizeIncremental(1);
    };

    // The triggers' searches share the buckets, filled on the way.
    std::vector<Record*>& triggers = state->triggers;
    triggers.clear();
    state->buckets.Clear();
    state->running.ForEach([&](Record& record) {
        // Those that the refits will leave without a leaf.
        const bool hidden = !IsFinite(record.bounds);
        if (!hidden) state->buckets.Add(record);
        if (!hidden && record.isTrigger) {
            triggers.push_back(&record);
        } else {
            record.wayStart = record.shape.center;
        }
    });
    if (triggers.empty()) return refitAll();
    state->buckets.Sort();
    state->filled = state->changes;
    // As the first search would note it, so that the searches of the visits note nothing.
    state->lastSearch = state->changes;
    state->leavesSinceChange = 0;
    std::vector<Piece>& pieces = state->pieces;
    pieces.clear();
    for (Record* trigger : triggers) Split(*trigger, pieces);
    count(pieces.size());
    // In a small crowd the searches are over before the pool would have woken. In a large one the
    // refits go to the first worker that comes, so that the caller is free for the searches.
    if (state->running.Size() < ReadsOnPool) {
        refitAll();
        for (std::size_t i = 0; i < pieces.size(); ++i) VisitPiece(pieces[i], i, visitTrigger);
    } else {
        const std::thread::id caller = std::this_thread::get_id();
        std::atomic<bool> refitted{false};
        ForEachInParallel(pieces.size(), 1, [&](std::size_t begin, std::size_t end) {
            if (std::this_thread::get_id() != caller && !refitted.exchange(true)) refitAll();
            for (std::size_t i = begin; i < end; ++i) VisitPiece(pieces[i], i, visitTrigger);
        });
        if (!refitted.exchange(true)) refitAll();
    }
    for (Record* trigger : triggers) trigger->wayStart = trigger->shape.center;
}

void ColliderTree::Reset() {
    state = std::make_unique<State>();
}

}  // namespace engine
