#pragma once

#include <utility>
#include <vector>

#include "foundation/singletons/manual_singleton_mono.h"

namespace game {

class Unit;

/// The scene's two aids for heavy blows: a freeze of the frame, and a floor under units that were
/// thrown. No weapon uses either yet.
class HitEffect : public ManualSingletonMono<HitEffect> {
public:
    /// Each unit is put back on its floor height once it has fallen below it.
    static inline std::vector<std::pair<engine::Ref<Unit>, float>> listCheckKnockbackPosY;
    static inline bool isHitStopActive = false;

    /// All but stops the game for `duration` seconds of real time, unless it is stopped already.
    static void ApplyHitStop(float duration);

private:
    void RegisterInstance() override;
    void OnUpdate() override;
    engine::Routine HitStop(float duration);
};

}  // namespace game
