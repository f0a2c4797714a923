#pragma once

#include "pipe_board/pipe_line.h"

namespace game {

/// Makes `root` the special end piece of that kind, with the templates of what it launches. The
/// picture, the openings and the charge bar are the caller's to add.
PipeLine& AddSpecialPiece(engine::SceneObject& root, PipeLineType type);

}  // namespace game
