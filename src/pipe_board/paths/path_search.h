#pragma once

#include <vector>

#include "pipe_board/paths/board_joints.h"

namespace game {

/// Points of a `BoardJoints`: an opening of the Start piece; the entry, the mid point and the exit
/// of every piece on the way; and the entry of the end piece.
using Path = std::vector<BoardJoints::Index>;

/// Every path from the Start piece to the end piece `target` that meets no piece twice, depth first
/// in the order of the openings. None leads through an end piece, and each has at least one piece
/// between its two ends.
std::vector<Path> GetAllWaterPaths(const BoardJoints& joints, BoardJoints::Index target);

}  // namespace game
