#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/scene_object.h"

namespace game {

class PipeLine;
class PipeLineManager;

/// An opening or the mid point of a piece.
struct PathPipe {
    engine::Ref<engine::SceneObject> path;
    engine::Ref<PipeLine> pipeLine;

    bool IsMidPoint() const;
    bool operator==(const PathPipe&) const = default;
};

/// Which openings of the board lie on each other at one moment, as small numbers that a search can
/// run through quickly. Two equal snapshots have the same paths.
struct BoardJoints {
    /// Into `pieces` or `points`.
    using Index = std::int16_t;
    static constexpr Index None = -1;

    struct Point {
        PathPipe place;
        Index piece = None;
        /// The neighbour's opening that this one lies on.
        Index joined = None;
        bool isMidPoint = false;

        bool operator==(const Point&) const = default;
    };

    struct Piece {
        engine::Ref<PipeLine> pipe;
        /// Its openings are the points from `firstGate` up to, but without, `endGate`.
        Index firstGate = 0;
        Index endGate = 0;
        Index mid = None;
        bool isEnd = false;

        bool operator==(const Piece&) const = default;
    };

    static BoardJoints Of(const PipeLineManager& board);

    /// `None` for a piece that stands on no tile.
    Index IndexOf(const PipeLine* pipe) const;
    bool operator==(const BoardJoints&) const = default;

    std::vector<Piece> pieces;
    std::vector<Point> points;
    Index start = None;
    /// In the order in which they were placed.
    std::vector<Index> ends;
};

}  // namespace game
