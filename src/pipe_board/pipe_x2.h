#pragma once

#include "pipe_board/bullet_flow.h"
#include "pipe_board/pipe_line.h"

namespace game {

/// The doubler: a straight piece that doubles a bubble's ammunition, after its level has added to
/// it.
class Pipe_x2 : public PipeLine {
public:
    void OnBulletThrough(BulletFlow& bubble) override {
        PipeLine::OnBulletThrough(bubble);
        bubble.AddNumAmmo(bubble.numAmmo);
    }
};

}  // namespace game
