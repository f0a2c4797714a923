/*
 * Reduces a list of creeps to one point to aim at, either by counting them in grid cells or by a
 * single pass of shrinking steps. The order of the list matters to both.
 */
#include "pipe_board/specials/special_targets.h"

#include <algorithm>
#include <limits>

namespace game {

using namespace engine;

Vec3 MostCrowdedCell(const UnitList& creeps, float cellSize) {
    struct Cell {
        Vec3 centre;
        int count;
    };
    std::vector<Cell> cells;
    for (const Ref<Unit>& creep : creeps) {
        const Vec3 position = creep->Position();
        // With a size of 5, an x of 7 is 1.4 cells and goes to the centre 5, while 8 is 1.6 cells
        // and goes to 10. A size of zero or less would break the division, so each distinct
        // position then counts as its own cell.
        const Vec3 centre =
            cellSize > 0 ? glm::roundEven(position / cellSize) * cellSize : position;
        const auto cell = std::ranges::find(cells, centre, &Cell::centre);
        if (cell == cells.end()) {
            cells.push_back({centre, 1});
        } else {
            ++cell->count;
        }
    }
    return cells.empty() ? Vec3{0} : std::ranges::max(cells, {}, &Cell::count).centre;
}

Vec3 NearestWalk(const UnitList& creeps) {
    Vec3 reached{0, 0, LaneStartZ};
    float lastStep = std::numeric_limits<float>::infinity();
    for (const Ref<Unit>& creep : creeps) {
        const float step = Distance(creep->Position(), reached);
        // On a straight line from z -14, creeps at -4, 0 and 5 give steps of 10 and 4; the third
        // would take 5, so the walk stays at 0.
        if (step >= lastStep) continue;
        reached = creep->Position();
        lastStep = step;
    }
    return reached;
}

}  // namespace game
