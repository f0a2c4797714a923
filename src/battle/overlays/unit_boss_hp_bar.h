#pragma once

#include "battle/overlays/unit_bar.h"

namespace game {

/// The battle screen's large bar for the current boss. It hides itself when that boss dies.
class UnitBossHPBar : public HitPointBar {
public:
    /// The screen shows the bar first.
    void Init(engine::Ref<Unit> boss) { Bind(boss); }

private:
    void OnDestroyed() override;
};

}  // namespace game
