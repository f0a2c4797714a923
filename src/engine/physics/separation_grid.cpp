#include "engine/physics/separation_grid.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

/// A power of two, so that unsigned coordinates wrap around with the grid.
constexpr unsigned Side = 64;
constexpr float MinCellSize = 0.1f;
constexpr float SameSpot = 1e-4f;
constexpr float Stiffness = 2;
/// A push leans to one side, so that walkers in a dead straight line get around each other.
constexpr float Lean = 0.25f;

unsigned CellAt(unsigned column, unsigned row) {
    return row % Side * Side + column % Side;
}

/// A direction for two discs on one spot: opposite for the two, and different for every pair.
Vec2 PartingDirection(int index, int otherIndex) {
    constexpr float GoldenAngle = 2.399963f;
    const float angle = GoldenAngle * static_cast<float>(index + otherIndex);
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    return index < otherIndex ? direction : -direction;
}

}  // namespace

void SeparationGrid::Fill(std::span<const Disc> discs) {
    float cellSize = MinCellSize;
    for (const Disc& disc : discs) cellSize = std::max(cellSize, 2 * disc.radius);

    given.clear();
    cellStart.assign(Side * Side + 1, 0);
    for (const Disc& disc : discs) {
        const Vec2 at = disc.center / cellSize;
        const unsigned cell = CellAt(FloorToInt(at.x), FloorToInt(at.y));
        given.push_back({disc, static_cast<int>(given.size()), cell});
        ++cellStart[cell];
    }

    // The sums give each cell's end; filling it from the back leaves its start.
    std::partial_sum(cellStart.begin(), cellStart.end(), cellStart.begin());
    byCell.resize(given.size());
    for (const Entry& entry : given) byCell[--cellStart[entry.cell]] = entry;
}

inline Vec2 SeparationGrid::PushBetween(const Entry& pushed, const Entry& other) {
    const Vec2 offset = pushed.disc.center - other.disc.center;
    const float reach = pushed.disc.radius + other.disc.radius;
    const float squared = glm::dot(offset, offset);
    if (!(squared < reach * reach) || pushed.index == other.index) return Vec2{0};

    const float distance = std::sqrt(squared);
    if (distance < SameSpot) return PartingDirection(pushed.index, other.index);
    return offset * ((reach - distance) / (reach * distance));
}

Vec2 SeparationGrid::PushOn(int index) const {
    const Entry& pushed = given[index];
    const unsigned column = pushed.cell % Side;
    const unsigned row = pushed.cell / Side;

    // Row by row, and left to right in each. The three cells of a row that does not wrap around
    // lie side by side in `byCell`, so they are gone through in one run.
    const bool wraps = column == 0 || column == Side - 1;
    Vec2 push{0};
    for (unsigned near = 0; near < 9; near += wraps ? 1 : 3) {
        const unsigned cell = CellAt(column + near % 3 - 1, row + near / 3 - 1);
        const int end = cellStart[wraps ? cell + 1 : cell + 3];
        for (int i = cellStart[cell]; i < end; ++i) push += PushBetween(pushed, byCell[i]);
    }
    return (push + Vec2{push.y, -push.x} * Lean) * Stiffness;
}

}  // namespace engine
