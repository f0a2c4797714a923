#include "battle/skills/unit_crowd.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

#include "battle/units/unit.h"
#include "engine/physics/collider_tree.h"

namespace game {

using namespace engine;

namespace {

/// About the reach of a skill, so that a search looks at a few cells.
constexpr float PreferredCellSize = 1.5f;
/// A crowd strewn far apart gets larger cells rather than more of them.
constexpr int MostCellsAcross = 128;
constexpr float Everywhere = 1e9f;

/// How far on in the last look a collider is sought, before it is sought by its serial.
constexpr std::size_t LookAhead = 8;

/// What is known of the unit of a running collider.
struct Known {
    std::uint64_t serial = 0;
    /// Serials start again when the tree does.
    const Collider* collider = nullptr;
    Unit* unit = nullptr;
    std::uint32_t number = 0;
};

struct Run {
    bool open = false;
    bool taken = false;
    std::uint64_t sharings = 0;
    UnitCrowd crowd;
    /// The colliders with units of the last look, in the tree's order, which seldom changes. A
    /// serial stands for one collider on one object until it is disabled, so its unit is asked of
    /// the object once, and holds until a unit is destroyed. One without a unit is asked again
    /// at each look, as one may be added.
    std::vector<Known> seen, seenNow;
    /// Where each serial is in `seen`, in open addressing; made at the first collider of a look
    /// that is not found close to where the one before it was.
    std::vector<std::uint64_t> indexSerials;
    std::vector<std::uint32_t> indexPlaces;
    bool indexed = false;
    std::unordered_map<Handle, std::uint32_t> numbers;

    std::size_t IndexSlotOf(std::uint64_t serial) const {
        const std::size_t mask = indexSerials.size() - 1;
        // Serials come one after another, and a multiplication scatters them.
        std::size_t slot = static_cast<std::size_t>((serial * 0x9E3779B97F4A7C15u) >> 32) & mask;
        while (indexSerials[slot] != 0 && indexSerials[slot] != serial) slot = (slot + 1) & mask;
        return slot;
    }

    /// Its place in `seen`, or past the end.
    std::size_t PlaceOf(std::uint64_t serial) {
        if (!std::exchange(indexed, true)) {
            indexSerials.assign(std::bit_ceil(2 * seen.size() + 1), 0);
            indexPlaces.resize(indexSerials.size());
            for (std::size_t at = 0; at < seen.size(); ++at) {
                const std::size_t slot = IndexSlotOf(seen[at].serial);
                indexSerials[slot] = seen[at].serial;
                indexPlaces[slot] = static_cast<std::uint32_t>(at);
            }
        }
        const std::size_t slot = IndexSlotOf(serial);
        return indexSerials[slot] == serial ? indexPlaces[slot] : seen.size();
    }
};

Run& TheRun() {
    static Run run;
    return run;
}

}  // namespace

UnitCrowd::Sharing::Sharing() {
    Run& run = TheRun();
    run.open = true;
    run.taken = false;
    ++run.sharings;
}

UnitCrowd::Sharing::~Sharing() {
    TheRun().open = false;
}

const UnitCrowd* UnitCrowd::Current() {
    Run& run = TheRun();
    if (!run.open) return nullptr;
    if (!std::exchange(run.taken, true)) run.crowd.Take();
    return &run.crowd;
}

std::uint64_t UnitCrowd::SharingNumber() {
    const Run& run = TheRun();
    return run.open ? run.sharings : 0;
}

void UnitCrowd::Forget(const Unit&) {
    Run& run = TheRun();
    run.seen.clear();
    run.taken = false;
}

std::uint32_t UnitCrowd::NumberOf(const Unit& unit) {
    auto& numbers = TheRun().numbers;
    return numbers.try_emplace(unit.Object().Id(), static_cast<std::uint32_t>(numbers.size()))
        .first->second;
}

void UnitCrowd::Take() {
    Run& run = TheRun();
    members.clear();
    prints.clear();
    run.seenNow.clear();
    run.indexed = false;
    std::size_t lastAt = 0;
    float maxX = -Everywhere, maxZ = -Everywhere;
    minX = minZ = Everywhere;
    reach = 0;
    const Bounds all{Vec3{-Everywhere}, Vec3{Everywhere}};
    // All that a search needs is worked out here, while the entry is at hand.
    ColliderTree::ForEachNear(all, [&](const ColliderEntry& entry) {
        const std::size_t end = std::min(run.seen.size(), lastAt + LookAhead);
        std::size_t at = lastAt;
        while (at < end && run.seen[at].serial != entry.serial) ++at;
        if (at == end) at = run.PlaceOf(entry.serial);
        Known known;
        if (at < run.seen.size() && run.seen[at].collider == entry.collider) {
            known = run.seen[at];
            lastAt = at + 1;
        } else if (const Ref<Unit> unit = UnitOn(*entry.collider)) {
            known = {entry.serial, entry.collider, unit.Get(), NumberOf(*unit)};
        } else {
            return;
        }
        run.seenNow.push_back(known);
        const Vec3 center = entry.shape.center;
        minX = std::min(minX, center.x), maxX = std::max(maxX, center.x);
        minZ = std::min(minZ, center.z), maxZ = std::max(maxZ, center.z);
        const Bounds bounds = entry.shape.WorldBounds();
        prints.push_back({bounds.min.x, bounds.max.x, bounds.min.z, bounds.max.z, known.number,
                          static_cast<std::uint32_t>(members.size())});
        reach = std::max({reach, center.x - bounds.min.x, bounds.max.x - center.x,
                          center.z - bounds.min.z, bounds.max.z - center.z});
        members.push_back({.shape = entry.shape,
                           .serial = entry.serial,
                           .unit = known.unit,
                           .number = known.number});
    });
    std::swap(run.seen, run.seenNow);

    cellStarts.clear();
    footprints.clear();
    if (members.empty()) return;
    const float across = std::max(maxX - minX, maxZ - minZ);
    cellSize = std::max(PreferredCellSize, across / (MostCellsAcross - 1));
    columns = static_cast<int>((maxX - minX) / cellSize) + 1;
    rows = static_cast<int>((maxZ - minZ) / cellSize) + 1;

    // Sorted by cell, row after row, and within a cell in the order of the tree.
    cellOf.resize(members.size());
    cellStarts.assign(static_cast<std::size_t>(columns * rows) + 1, 0);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Vec3 at = members[i].shape.center;
        cellOf[i] = static_cast<std::uint32_t>(RowOf(at.z) * columns + ColumnOf(at.x));
        ++cellStarts[cellOf[i] + 1];
    }
    for (std::size_t cell = 1; cell < cellStarts.size(); ++cell) {
        cellStarts[cell] += cellStarts[cell - 1];
    }
    footprints.resize(members.size());
    next.assign(cellStarts.begin(), cellStarts.end() - 1);
    for (std::size_t i = 0; i < members.size(); ++i) footprints[next[cellOf[i]]++] = prints[i];
}

namespace {

int Clamped(float cell, int count) {
    // Not a number goes to the first.
    if (!(cell > 0)) return 0;
    return cell < static_cast<float>(count - 1) ? static_cast<int>(cell) : count - 1;
}

}  // namespace

int UnitCrowd::ColumnOf(float x) const {
    return Clamped(std::floor((x - minX) / cellSize), columns);
}

int UnitCrowd::RowOf(float z) const {
    return Clamped(std::floor((z - minZ) / cellSize), rows);
}

}  // namespace game
