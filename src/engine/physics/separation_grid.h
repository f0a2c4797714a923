#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The room that someone takes up on the ground.
struct Disc {
    Vec2 center{0};
    float radius = 0;
};

/// Tells how hard overlapping discs push each other apart. They are sorted into cells as wide as
/// the largest of them, so each looks at nine cells only. The grid repeats, so it needs no bounds.
class SeparationGrid {
public:
    /// Replaces the discs.
    void Fill(std::span<const Disc> discs);

    /// The sum of the pushes on the disc that `Fill` got at `index`. Each leads away from a
    /// neighbour, and grows from 0 where the two touch to about 2 where they coincide.
    Vec2 PushOn(int index) const;

private:
    struct Entry {
        Disc disc;
        int index = 0;
        unsigned cell = 0;
    };

    static Vec2 PushBetween(const Entry& pushed, const Entry& other);

    std::vector<Entry> given;
    std::vector<Entry> byCell;
    /// Cell `c` holds the entries of `byCell` from `cellStart[c]` up to `cellStart[c + 1]`.
    std::vector<int> cellStart;
};

}  // namespace engine
