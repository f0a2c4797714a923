#pragma once

#include <vector>

#include "pipe_board/paths/path_search.h"

namespace game {

/// One point of one or more paths. Its links are indices into its tree; its children are
/// `firstChild` and the chain of that one's `nextSibling`.
struct PathNode {
    using Id = int;
    static constexpr Id None = -1;

    BoardJoints::Index point = BoardJoints::None;
    Id parent = None;
    Id firstChild = None;
    Id nextSibling = None;
    bool isMidPoint = false;
};

/// The paths to all end pieces, merged where they begin alike: the track that the bubbles run on.
/// A node's children are in the order in which the paths were added. It keeps its own list of the
/// points, so it stays good for a running bubble after the board has changed.
class PathTree {
public:
    /// Stands for every opening of the Start piece.
    static constexpr PathNode::Id Root = 0;
    PathNode::Id root = Root;

    /// `joints` must have a Start piece with an opening.
    explicit PathTree(const BoardJoints& joints);

    /// A path's first point is taken to be the root's. One of fewer than two points adds nothing.
    void AddPathToTree(const Path& path);
    /// Hangs a new node under `parent`.
    PathNode::Id AddChild(PathNode::Id parent, BoardJoints::Index point);

    const PathNode& Node(PathNode::Id node) const { return nodes[node]; }
    const BoardJoints::Point& PointOf(PathNode::Id node) const { return points[nodes[node].point]; }
    /// The piece that the node's point belongs to.
    const engine::Ref<PipeLine>& PipeOf(PathNode::Id node) const {
        return PointOf(node).place.pipeLine;
    }
    std::vector<PathNode::Id> Children(PathNode::Id node) const;
    bool Branches(PathNode::Id node) const;
    /// The piece's nodes in the order in which they were made; empty for a piece on no path.
    std::vector<PathNode::Id> GetNodesForPipe(const PipeLine& pipe) const;

private:
    void RegisterNode(PathNode::Id node);
    /// The child at that point, or `None`.
    PathNode::Id FindChild(PathNode::Id parent, BoardJoints::Index point) const;

    std::vector<BoardJoints::Point> points;
    std::vector<PathNode> nodes;
    /// Each piece's nodes, by the piece's place among the joints' pieces.
    std::vector<std::vector<PathNode::Id>> pipeNodes;
};

}  // namespace game
