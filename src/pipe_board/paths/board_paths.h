#pragma once

#include <memory>
#include <vector>

#include "pipe_board/paths/path_tree.h"

namespace game {

/// All paths of a board. A full board has thousands, so they are searched for only when its joints
/// have changed, and merged into a tree only when bubbles need one.
class BoardPaths {
public:
    /// Brings it up to date with `current`.
    void Refresh(BoardJoints current);

    const BoardJoints& Joints() const { return joints; }
    /// Empty for a piece that is no end piece on the board.
    const std::vector<Path>& To(const PipeLine& end) const;
    bool Any() const;
    /// Whether the piece lies on a path.
    bool Crosses(const PipeLine& pipe) const;
    /// Null when there is no path.
    std::shared_ptr<const PathTree> BuildPathTree();

private:
    struct PiecePaths {
        std::vector<Path> endingHere;
        bool crossed = false;
    };

    BoardJoints joints;
    /// In the order of `joints.pieces`.
    std::vector<PiecePaths> pieces;
    std::shared_ptr<const PathTree> currentPathTree;
};

}  // namespace game
