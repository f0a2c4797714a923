#include "battle/skills/unit_crowd.h"

#include <algorithm>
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

struct Run {
    bool open = false;
    bool taken = false;
    std::uint64_t sharings = 0;
    UnitCrowd crowd;
    /// A collider stands for one object until it is disabled, so the unit on it is asked of the
    /// object once and noted on the collider's entry, where it holds until a unit is destroyed,
    /// which this counts. One without a unit is asked again at each look, as one may be added.
    std::uint64_t forgotten = 1;
    std::unordered_map<Handle, std::uint32_t> numbers;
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
    ++run.forgotten;
    run.taken = false;
}

std::uint32_t UnitCrowd::NumberOf(const Unit& unit) {
    auto& numbers = TheRun().numbers;
    return numbers.try_emplace(unit.Object().Id(), static_cast<std::uint32_t>(numbers.size()))
        .first->second;
}

void UnitCrowd::Take() {
    const std::uint64_t forgotten = TheRun().forgotten;
    members.clear();
    prints.clear();
    float maxX = -Everywhere, maxZ = -Everywhere;
    minX = minZ = Everywhere;
    reach = 0;
    // All that a search needs is worked out here, while the entry is at hand.
    ColliderTree::ForEachRunning([&](const ColliderEntry& entry) {
        const Bounds& bounds = entry.bounds;
        // Where a search of everywhere ends.
        for (int axis = 0; axis < 3; ++axis) {
            if (bounds.max[axis] < -Everywhere || bounds.min[axis] > Everywhere) return;
        }
        ColliderNote& note = entry.note;
        if (!note.owner || note.mark != forgotten) {
            const Ref<Unit> unit = UnitOn(*entry.collider);
            if (!unit) return;
            note = {unit.Get(), NumberOf(*unit), forgotten};
        }
        const Vec3 center = entry.shape.center;
        minX = std::min(minX, center.x), maxX = std::max(maxX, center.x);
        minZ = std::min(minZ, center.z), maxZ = std::max(maxZ, center.z);
        prints.push_back({bounds.min.x, bounds.max.x, bounds.min.z, bounds.max.z, note.number,
                          static_cast<std::uint32_t>(members.size())});
        reach = std::max({reach, center.x - bounds.min.x, bounds.max.x - center.x,
                          center.z - bounds.min.z, bounds.max.z - center.z});
        members.push_back({.shape = entry.shape,
                           .serial = entry.serial,
                           .unit = static_cast<Unit*>(note.owner),
                           .number = note.number});
    });

    cellStarts.clear();
    footprints.clear();
    if (members.empty()) return;
    const float across = std::max(maxX - minX, maxZ - minZ);
    cellSize = std::max(PreferredCellSize, across / (MostCellsAcross - 1));
    columns = static_cast<int>((maxX - minX) / cellSize) + 1;
    rows = static_cast<int>((maxZ - minZ) / cellSize) + 1;

    // Sorted by cell, row after row, and within a cell in the order of the records.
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
