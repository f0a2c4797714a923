/*
 * Forwards a press, drag and release to the piece noted in `held` at the press, so a change of
 * `pipe` in mid-gesture does not redirect the rest.
 */
#include "pipe_board/tile_pipe.h"

#include <utility>

#include "pipe_board/pipe_line.h"

namespace game {

void PieceGrip::OnPointerDown(const engine::PointerData& pointer) {
    held = pipe;
    if (held) held->OnPointerDown(pointer);
}

void PieceGrip::OnDrag(const engine::PointerData& pointer) {
    if (held) held->OnDrag(pointer);
}

void PieceGrip::OnPointerUp(const engine::PointerData& pointer) {
    // `held` is emptied before the piece reacts, so the gesture is already over for whatever the
    // drop sets off.
    if (const auto piece = std::exchange(held, {})) piece->OnEndDrag(pointer);
}

void DragPipe::OnStart() {
    if (!pipe) pipe = Get<PipeLine>();
}

}  // namespace game
