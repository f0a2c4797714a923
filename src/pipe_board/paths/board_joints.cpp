/*
 * Takes a snapshot of the board in which pieces and their points are small indices. Each piece on
 * a tile is entered first, with its mid point and openings; only then is each opening matched to
 * one on a neighbouring tile. The Start and the ends are finally looked up among the entered
 * pieces.
 */
#include "pipe_board/paths/board_joints.h"

#include <algorithm>

#include "pipe_board/pipe_line_manager.h"

namespace game {

using namespace engine;

namespace {

using Index = BoardJoints::Index;

/// In screen units, whatever the size of the tiles.
constexpr float JoinDistance = 10;
constexpr Vec2i Neighbours[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

Index AddPoint(BoardJoints& joints, const PathPipe& place) {
    joints.points.push_back({.place = place,
                             .piece = static_cast<Index>(joints.pieces.size()),
                             .isMidPoint = place.IsMidPoint()});
    return static_cast<Index>(joints.points.size() - 1);
}

void AddPiece(BoardJoints& joints, PipeLine& pipe) {
    BoardJoints::Piece piece{.pipe = pipe, .isEnd = pipe.IsEnd()};
    // The mid point goes in before the openings, so that these form one unbroken run from
    // firstGate to endGate.
    if (pipe.mid) piece.mid = AddPoint(joints, {pipe.mid, pipe});
    piece.firstGate = static_cast<Index>(joints.points.size());
    for (const Ref<SceneObject>& gate : pipe.gates) {
        if (gate) AddPoint(joints, {gate, pipe});
    }
    piece.endGate = static_cast<Index>(joints.points.size());
    joints.pieces.push_back(piece);
}

/// The opening that `gate`, of the piece on the tile `at`, lies on.
Index JoinedGate(const BoardJoints& joints, const PipeLineManager& board, Vec2i at,
                 const BoardJoints::Point& gate) {
    const Vec2 position = gate.place.path->Position();
    for (const Vec2i& step : Neighbours) {
        const Ref<TilePipe> tile = board.GetSlot(at.x + step.x, at.y + step.y);
        const Index neighbour = tile ? joints.IndexOf(tile->pipe.Get()) : BoardJoints::None;
        // A neighbouring tile may hold the same piece, which must not be joined to itself.
        if (neighbour == BoardJoints::None || neighbour == gate.piece) continue;
        const BoardJoints::Piece& piece = joints.pieces[neighbour];
        for (Index other = piece.firstGate; other < piece.endGate; ++other) {
            const Vec2 otherPosition = joints.points[other].place.path->Position();
            // The first opening nearer than 10 units is taken: 9.9 joins, 10 does not.
            if (glm::distance(position, otherPosition) < JoinDistance) return other;
        }
    }
    return BoardJoints::None;
}

}  // namespace

bool PathPipe::IsMidPoint() const {
    // The object's name decides, and case counts: "mid_1" is a mid point, "Mid_1" is not. The path
    // must not be null.
    return path->name.find("mid") != std::string::npos;
}

BoardJoints BoardJoints::Of(const PipeLineManager& board) {
    BoardJoints joints;
    std::vector<Vec2i> tileOfPiece;
    for (const Ref<TilePipe>& tile : board.slots) {
        // A piece that several tiles point to is entered once, with the first of them as its tile.
        if (!tile->pipe || joints.IndexOf(tile->pipe.Get()) != None) continue;
        AddPiece(joints, *tile->pipe);
        tileOfPiece.push_back(tile->position);
    }
    // All pieces must be entered by now, or an opening could miss a neighbour from a later tile.
    for (Point& point : joints.points) {
        if (point.isMidPoint) continue;
        point.joined = JoinedGate(joints, board, tileOfPiece[point.piece], point);
    }
    joints.start = joints.IndexOf(board.pipeStart.Get());
    for (const Ref<PipeLine>& end : board.pipeEnds) {
        // An end that stands on no tile is left out.
        if (const Index index = joints.IndexOf(end.Get()); index != None) {
            joints.ends.push_back(index);
        }
    }
    return joints;
}

Index BoardJoints::IndexOf(const PipeLine* pipe) const {
    if (!pipe) return None;
    const auto found = std::ranges::find_if(
        pieces, [&](const Piece& piece) { return piece.pipe.Id() == pipe->Id(); });
    return found == pieces.end() ? None : static_cast<Index>(found - pieces.begin());
}

}  // namespace game
