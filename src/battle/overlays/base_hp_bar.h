#pragma once

#include "battle/overlays/unit_bar.h"

namespace engine {
class Label;
}

namespace game {

/// A pooled bar that also shows the hit points as numbers, and changes only when it is told to. No
/// template uses it yet.
class BaseHPBar : public HitPointBar {
public:
    engine::Ref<engine::Label> txtHP;

    void Init(engine::Ref<Unit> newUnit);
    void UpdateHP();

private:
    void OnDestroyed() override;
};

}  // namespace game
