#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/physics/shape.h"

namespace game {

class Unit;

/// The running colliders of units as the collider tree has them at one moment, in a grid of
/// cells on the ground. The skills' steps of a frame neither move nor enable any collider, so one
/// look at the tree serves all their searches, however many stand in each.
class UnitCrowd {
    /// Of a search's radius, by which a footprint may lie beyond it on the ground and still be
    /// looked at closely.
    static constexpr float FootprintSlack = 1e-2f;

public:
    struct Member {
        engine::Shape shape;
        /// The collider's, which is never 0.
        std::uint64_t serial = 0;
        Unit* unit = nullptr;
        /// Of the collider's object, which is the unit's; see `NumberOf`.
        std::uint32_t number = 0;
    };

    /// While one lives, searches share one look at the tree, taken at the first of them.
    class Sharing {
    public:
        Sharing();
        ~Sharing();
        Sharing(const Sharing&) = delete;
        Sharing& operator=(const Sharing&) = delete;
    };

    /// The look of the searches that share one; null when none does.
    static const UnitCrowd* Current();
    /// Counts the sharings from the start of the game; 0 while none is open.
    static std::uint64_t SharingNumber();
    /// For a unit that is destroyed: units are known by their colliders from one look to the next.
    static void Forget(const Unit& unit);

    /// A small number for the unit's object, its own from the first time that it is asked for
    /// until the end of the game, by which sets of objects are kept as bits.
    static std::uint32_t NumberOf(const Unit& unit);

    /// Those that meet the sphere and are `wanted` and `accepted`, as a search of the tree gives
    /// them: by the distance of their centres, and of two that are equally far the one enabled
    /// first, so the order of the members does not show. `wanted` is asked of the number before the
    /// shape is looked at, `accepted` of the member after. The list lasts until the next search.
    template <class Wanted, class Accepted>
    const std::vector<const Member*>& Meeting(engine::Vec3 center, float radius, Wanted wanted,
                                              Accepted accepted) const;

private:
    /// The part of a member's bounds on the ground, which a search looks at first.
    struct Footprint {
        float minX, maxX, minZ, maxZ;
        std::uint32_t number;
        /// Its place in `members`.
        std::uint32_t member;
    };
    struct Ranked {
        float distance;
        std::uint64_t serial;
        const Member* member;
    };

    void Take();
    /// The cell of a point, clamped into the grid.
    int ColumnOf(float x) const;
    int RowOf(float z) const;

    /// In the order of the tree's records, which a search's ranking makes of no account.
    std::vector<Member> members;
    /// By cell, row after row; `cellStarts` has one more entry than there are cells.
    std::vector<Footprint> footprints;
    std::vector<std::uint32_t> cellStarts;
    float minX = 0, minZ = 0, cellSize = 1;
    int columns = 0, rows = 0;
    /// The most that a member's footprint reaches beyond its centre.
    float reach = 0;

    // Kept from one look to the next for their room.
    std::vector<Footprint> prints;
    std::vector<std::uint32_t> cellOf, next;

    /// Places in `footprints` of those that a search looks at closely.
    mutable std::vector<std::uint32_t> nearby;
    mutable std::vector<Ranked> ranked;
    mutable std::vector<const Member*> found;
};

template <class Wanted, class Accepted>
const std::vector<const UnitCrowd::Member*>& UnitCrowd::Meeting(engine::Vec3 center, float radius,
                                                                Wanted wanted,
                                                                Accepted accepted) const {
    ranked.clear();
    found.clear();
    if (members.empty()) return found;
    const engine::Shape sphere = engine::Shape::Sphere(center, radius);
    const float margin = radius + reach;
    const int left = ColumnOf(center.x - margin), right = ColumnOf(center.x + margin);
    const int nearRow = RowOf(center.z - margin), farRow = RowOf(center.z + margin);
    // Footprints farther from the centre on the ground than this cannot meet the sphere; the
    // slack is wider than the skin of a shape's test and the rounding of its bounds.
    const float within = radius + FootprintSlack * std::max(1.0f, radius);
    const float withinSquared = within * within;
    // A first pass keeps the wanted footprints that are near enough to be looked at closely. Most
    // of those in the cells are not, which is hard to foresee, so the pass decides without a
    // branch; `wanted` is asked of every footprint in the cells.
    nearby.resize(footprints.size());
    std::size_t kept = 0;
    // A row far from the centre needs fewer of its cells: a centre there lies within `reach` of a
    // point of the circle. The edges are widened a little for their rounding.
    const float edge = 1e-2f * cellSize;
    constexpr float Unbounded = std::numeric_limits<float>::infinity();
    for (int row = nearRow; row <= farRow; ++row) {
        const float rowNear = row == 0 ? -Unbounded : minZ + static_cast<float>(row) * cellSize;
        const float rowFar =
            row == rows - 1 ? Unbounded : minZ + static_cast<float>(row + 1) * cellSize;
        const float apart =
            std::max({rowNear - edge - center.z, center.z - rowFar - edge, 0.0f}) - reach;
        // As a product, so that a circle of no end stays one however far off the row lies.
        const float across =
            apart > 0 ? std::sqrt(std::max((within - apart) * (within + apart), 0.0f)) : within;
        const float reachX = across + reach + edge;
        const int first = std::max(left, ColumnOf(center.x - reachX));
        const int last = std::min(right, ColumnOf(center.x + reachX));
        const std::uint32_t* starts = &cellStarts[static_cast<std::size_t>(row * columns)];
        for (std::uint32_t at = starts[first]; at < starts[last + 1]; ++at) {
            const Footprint& print = footprints[at];
            // How far the footprint lies from the centre along each axis, 0 where it spans it: the
            // sum with its magnitude stays clear of a branch.
            const float outX = std::max(print.minX - center.x, center.x - print.maxX);
            const float outZ = std::max(print.minZ - center.z, center.z - print.maxZ);
            const float dx = (outX + std::abs(outX)) * 0.5f;
            const float dz = (outZ + std::abs(outZ)) * 0.5f;
            const bool inBox =
                (print.maxX >= center.x - radius) & (print.minX <= center.x + radius) &
                (print.maxZ >= center.z - radius) & (print.minZ <= center.z + radius);
            const bool inCircle = dx * dx + dz * dz <= withinSquared;
            nearby[kept] = at;
            kept += static_cast<std::size_t>(inBox & inCircle & wanted(print.number));
        }
    }
    for (std::size_t i = 0; i < kept; ++i) {
        const Member& member = members[footprints[nearby[i]].member];
        if (!engine::Overlap(member.shape, sphere) || !accepted(member)) continue;
        ranked.push_back({engine::Distance(center, member.shape.center), member.serial, &member});
    }
    std::ranges::sort(ranked, [](const Ranked& a, const Ranked& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.serial < b.serial;
    });
    for (const Ranked& each : ranked) found.push_back(each.member);
    return found;
}

}  // namespace game
