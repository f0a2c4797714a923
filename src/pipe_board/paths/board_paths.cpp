/*
 * Keeps the paths to every end for the latest snapshot of the board, and searches again only when
 * Refresh is given a different one. The path tree is built from them on first request and then
 * shared until the next change.
 */
#include "pipe_board/paths/board_paths.h"

#include <algorithm>

namespace game {

void BoardPaths::Refresh(BoardJoints current) {
    if (current == joints) return;
    joints = std::move(current);
    // This drops only the board's own share: bubbles under way keep the tree they hold.
    currentPathTree.reset();
    pieces.assign(joints.pieces.size(), {});
    for (const BoardJoints::Index end : joints.ends) {
        pieces[end].endingHere = GetAllWaterPaths(joints, end);
        for (const Path& path : pieces[end].endingHere) {
            for (const auto point : path) pieces[joints.points[point].piece].crossed = true;
        }
    }
}

const std::vector<Path>& BoardPaths::To(const PipeLine& end) const {
    // A static list gives the returned reference something lasting to refer to.
    static const std::vector<Path> NoPaths;
    const BoardJoints::Index index = joints.IndexOf(&end);
    return index == BoardJoints::None ? NoPaths : pieces[index].endingHere;
}

bool BoardPaths::Any() const {
    return std::ranges::any_of(pieces, &PiecePaths::crossed);
}

bool BoardPaths::Crosses(const PipeLine& pipe) const {
    const BoardJoints::Index index = joints.IndexOf(&pipe);
    return index != BoardJoints::None && pieces[index].crossed;
}

std::shared_ptr<const PathTree> BoardPaths::BuildPathTree() {
    // Without a path, the result is null, so callers have to test it.
    if (currentPathTree || !Any()) return currentPathTree;
    auto tree = std::make_shared<PathTree>(joints);
    for (const BoardJoints::Index end : joints.ends) {
        for (const Path& path : pieces[end].endingHere) tree->AddPathToTree(path);
    }
    return currentPathTree = std::move(tree);
}

}  // namespace game
