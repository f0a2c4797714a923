#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace game {

class PipeLine;

/// Hands the pointer on to a piece. A gesture stays with the piece that it began on.
class PieceGrip : public engine::Component,
                  public engine::PressHandler,
                  public engine::DragHandler {
public:
    engine::Ref<PipeLine> pipe;

private:
    void OnPointerDown(const engine::PointerData& pointer) override;
    void OnDrag(const engine::PointerData& pointer) override;
    void OnPointerUp(const engine::PointerData& pointer) override;

    engine::Ref<PipeLine> held;
};

/// A square of the board. `pipe` is the piece that stands on it.
class TilePipe : public PieceGrip {
public:
    /// Column and row, from the bottom left.
    engine::Vec2i position{0};
};

/// A piece's grab area. Without a `pipe`, it takes that of its own object.
class DragPipe : public PieceGrip {
    void OnStart() override;
};

}  // namespace game
