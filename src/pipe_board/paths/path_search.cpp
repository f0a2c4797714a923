/*
 * Finds water paths by a depth-first walk that goes back on its steps. `Explore` enters a piece
 * and tries its openings, and `LeaveBy` crosses one joint and then explores the next piece or
 * records a finished path. Both share `currentPath` and `visitedPipes`, and each undoes its own
 * changes before it returns.
 */
#include "pipe_board/paths/path_search.h"

namespace game {
namespace {

using Index = BoardJoints::Index;
constexpr Index None = BoardJoints::None;

/// The state of one depth-first search.
struct PathSearch {
    const BoardJoints& joints;
    Index target;
    std::vector<char> visitedPipes = std::vector<char>(joints.pieces.size());
    Path currentPath{};
    std::vector<Path> allPaths{};

    void Explore(Index currentPipe, Index entryGate) {
        const BoardJoints::Piece& piece = joints.pieces[currentPipe];
        visitedPipes[currentPipe] = true;
        if (piece.mid != None) currentPath.push_back(piece.mid);
        for (Index gate = piece.firstGate; gate < piece.endGate; ++gate) {
            if (gate != entryGate) LeaveBy(currentPipe, gate);
        }
        if (piece.mid != None) currentPath.pop_back();
        // Unmarked again so that another route can use this piece; only the route in hand may not
        // meet it twice.
        visitedPipes[currentPipe] = false;
    }

    void LeaveBy(Index currentPipe, Index gate) {
        const Index entry = joints.points[gate].joined;
        if (entry == None) return;
        const Index next = joints.points[entry].piece;
        if (visitedPipes[next]) return;

        currentPath.push_back(gate);
        currentPath.push_back(entry);
        if (!joints.pieces[next].isEnd) {
            // An end piece stops the walk here, whether it is the target or not. A target joined
            // directly to the Start piece is not recorded.
            Explore(next, entry);
        } else if (next == target && currentPipe != joints.start) {
            allPaths.push_back(currentPath);
        }
        currentPath.pop_back();
        currentPath.pop_back();
    }
};

}  // namespace

std::vector<Path> GetAllWaterPaths(const BoardJoints& joints, Index target) {
    if (joints.start == None) return {};
    PathSearch search{joints, target};
    // `None` matches no opening, so all of the Start piece's are tried.
    search.Explore(joints.start, None);
    return std::move(search.allPaths);
}

}  // namespace game
