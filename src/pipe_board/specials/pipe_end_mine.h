#pragma once

#include "pipe_board/specials/pipe_end_special.h"

namespace game {

class PipeMineAbility;

/// Scatters mines in front of the base. They lie there until a zombie steps on them or the next
/// setup phase begins.
class PipeEnd_Mine : public PipeEndSpecial {
public:
    /// Those dropped by any mine piece.
    static inline std::vector<engine::Ref<PipeMineAbility>> listMineAbility;

    /// Of each blast.
    float radius = 2;
    /// Of the minefield as the screen shows it: `width` along the lane, `height` across it.
    float width = 5;
    float height = 12;
    int numDrop = 3;
    engine::Template mine;

    void Init() override;
    void ActionRandomMine();
    static void ClearListMineAbility();

private:
    void Fire() override { ActionRandomMine(); }
};

}  // namespace game
