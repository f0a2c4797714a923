#pragma once

#include "pipe_board/pipe_line.h"

namespace game {

/// A straight piece that earns battle gold. Once `BulletRequired` ammunition has passed it in a
/// battle phase, it pays for every bubble.
class Pipe_Income : public PipeLine {
public:
    int incomeAmount = 1;

    void OnBulletThrough(BulletFlow& bubble) override;
};

}  // namespace game
