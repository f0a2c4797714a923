#include "pipe_board/paths/path_tree.h"

#include "pipe_board/pipe_line.h"

namespace game {

PathTree::PathTree(const BoardJoints& joints)
    : points(joints.points), nodes{{.point = joints.pieces[joints.start].firstGate}} {}

void PathTree::AddPathToTree(const Path& path) {
    PathNode::Id node = Root;
    for (size_t i = 1; i < path.size(); ++i) node = AddChild(node, path[i]);
}

PathNode::Id PathTree::AddChild(PathNode::Id parent, BoardJoints::Index point) {
    PathNode::Id* link = &nodes[parent].firstChild;
    for (; *link != PathNode::None; link = &nodes[*link].nextSibling) {
        if (nodes[*link].point == point) return *link;
    }
    const auto child = static_cast<PathNode::Id>(nodes.size());
    *link = child;
    nodes.push_back({.point = point});
    return child;
}

bool PathTree::Branches(PathNode::Id node) const {
    const PathNode::Id child = nodes[node].firstChild;
    return child != PathNode::None && nodes[child].nextSibling != PathNode::None;
}

std::vector<PathNode::Id> PathTree::GetNodesForPipe(const PipeLine& pipe) const {
    std::vector<PathNode::Id> found;
    for (PathNode::Id node = Root; node < std::ssize(nodes); ++node) {
        if (PointOf(node).place.pipeLine == &pipe) found.push_back(node);
    }
    return found;
}

}  // namespace game
