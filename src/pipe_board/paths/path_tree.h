#pragma once

#include <vector>

#include "pipe_board/paths/path_search.h"

namespace game {

/// One point of one or more paths. Its links are indices into its tree.
struct PathNode {
    using Id = int;
    static constexpr Id None = -1;

    BoardJoints::Index point = BoardJoints::None;
    Id firstChild = None;
    Id nextSibling = None;
};

/// The paths to all end pieces, merged where they begin alike: the track that the bubbles run on.
/// A node's children are in the order in which the paths were added. It keeps its own list of the
/// points, so it stays good for a running bubble after the board has changed.
class PathTree {
public:
    /// Stands for every opening of the Start piece.
    static constexpr PathNode::Id Root = 0;

    /// `joints` must have a Start piece with an opening.
    explicit PathTree(const BoardJoints& joints);

    void AddPathToTree(const Path& path);

    const PathNode& Node(PathNode::Id node) const { return nodes[node]; }
    const BoardJoints::Point& PointOf(PathNode::Id node) const { return points[nodes[node].point]; }
    bool Branches(PathNode::Id node) const;

    // Nothing calls this.
    std::vector<PathNode::Id> GetNodesForPipe(const PipeLine& pipe) const;

private:
    /// Gives the child that is at that point already, if there is one.
    PathNode::Id AddChild(PathNode::Id parent, BoardJoints::Index point);

    std::vector<BoardJoints::Point> points;
    std::vector<PathNode> nodes;
};

}  // namespace game
