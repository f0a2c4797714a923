/*
 * Merges paths into a tree by their common beginnings. `AddPathToTree` walks down from the root,
 * follows a child where the point is already there and calls `AddChild` where it is not. The nodes
 * lie in one vector and link by index, so the links survive its growth.
 */
#include "pipe_board/paths/path_tree.h"

#include "pipe_board/pipe_line.h"

namespace game {

PathTree::PathTree(const BoardJoints& joints)
    : points(joints.points), pipeNodes(joints.pieces.size()) {
    nodes.push_back({.point = joints.pieces[joints.start].firstGate});
    RegisterNode(Root);
}

// With {0, 4, 5, 6} and then {0, 4, 5, 7}, the first adds three nodes, and the second finds 4 and
// 5 and adds only 7. Index 0 is skipped because the root stands for any opening of the Start
// piece.
void PathTree::AddPathToTree(const Path& path) {
    if (path.size() < 2) return;
    PathNode::Id node = Root;
    for (size_t i = 1; i < path.size(); ++i) {
        const PathNode::Id child = FindChild(node, path[i]);
        node = child != PathNode::None ? child : AddChild(node, path[i]);
    }
}

PathNode::Id PathTree::FindChild(PathNode::Id parent, BoardJoints::Index point) const {
    PathNode::Id child = nodes[parent].firstChild;
    while (child != PathNode::None && nodes[child].point != point) child = nodes[child].nextSibling;
    return child;
}

PathNode::Id PathTree::AddChild(PathNode::Id parent, BoardJoints::Index point) {
    const auto child = static_cast<PathNode::Id>(nodes.size());
    // `link` points into `nodes`, so it must be written before the `push_back`, which may move the
    // vector. Walking to the end of the chain keeps the children in order of adding.
    PathNode::Id* link = &nodes[parent].firstChild;
    while (*link != PathNode::None) link = &nodes[*link].nextSibling;
    *link = child;
    nodes.push_back({.point = point, .parent = parent, .isMidPoint = points[point].isMidPoint});
    RegisterNode(child);
    return child;
}

void PathTree::RegisterNode(PathNode::Id node) {
    const BoardJoints::Index piece = PointOf(node).piece;
    if (piece != BoardJoints::None) pipeNodes[piece].push_back(node);
}

std::vector<PathNode::Id> PathTree::Children(PathNode::Id node) const {
    std::vector<PathNode::Id> children;
    for (PathNode::Id child = nodes[node].firstChild; child != PathNode::None;
         child = nodes[child].nextSibling) {
        children.push_back(child);
    }
    return children;
}

bool PathTree::Branches(PathNode::Id node) const {
    const PathNode::Id child = nodes[node].firstChild;
    return child != PathNode::None && nodes[child].nextSibling != PathNode::None;
}

std::vector<PathNode::Id> PathTree::GetNodesForPipe(const PipeLine& pipe) const {
    for (const std::vector<PathNode::Id>& ofPiece : pipeNodes) {
        // All nodes in one list belong to the same piece, so the first one is enough to tell whose
        // list it is.
        if (!ofPiece.empty() && PipeOf(ofPiece.front()) == &pipe) return ofPiece;
    }
    return {};
}

}  // namespace game
