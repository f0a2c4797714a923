#pragma once

#include <functional>
#include <memory>

#include "battle/units/stats.h"
#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace game {

enum class EffectType {
    None = 0,
    Slow,
    Stun,
    Burn,
    Root,
    Taunt,
    Disarm,
    Cleanse,
    Stone,
    Airbone,
    DeepWound,
    Blind = 13,
    Stagger,
    Poison,
    Speed,
    AtkSpeed,
    Health,
    ModifyStat = 100,
};

/// A status effect on a unit. The unit ticks it and adds its deltas to its own stats on every
/// read. The unit keeps their sums, so the deltas of an effect that it carries change only through
/// `ChangeDeltas`, which tells it. While a unit carries it among its first few, the time left lives
/// in the unit, where a step counts it down without reading the effect; `Remaining` finds it
/// wherever it is.
struct Effect {
    explicit Effect(engine::Ref<Unit> srcUnit) : stats(srcUnit) {}

    game::EffectType EffectType = game::EffectType::None;
    float duration = 1;
    float turnDuration = 1;
    /// What each tick hurts or heals.
    float value = 0;
    engine::Event<Unit&, Effect&> OnComplete;
    /// Whenever the remaining time falls below a whole second.
    engine::Event<Unit&, Effect&> OnActiveInterval;
    engine::Ref<Unit> UnitApplied;
    /// Goes back to the pool when the effect ends.
    engine::Ref<engine::SceneObject> ObjFx;

    /// Runs `OnComplete` and gives the visual back.
    void Complete(Unit& carrier);
    /// Adds the other's duration and deltas, or takes them away. Nothing calls it.
    void ApplyStats(const Effect& effMod, bool revert);

    /// Seconds left. Double, or a frame would take nothing off the medic's endless heal.
    double Remaining() const { return timer.at ? *timer.at : remaining; }
    void SetRemaining(double seconds) { (timer.at ? *timer.at : remaining) = seconds; }

    const Stats& Deltas() const { return stats; }
    /// Lets `UnitApplied`, which carries it, know.
    void ChangeDeltas(const std::function<void(Stats&)>& change);

private:
    friend class EffectList;

    /// Where the time left lives while a unit holds it; a copy starts on its own.
    struct Timer {
        double* at = nullptr;
        Timer() = default;
        Timer(const Timer&) {}
        Timer& operator=(const Timer&) { return *this; }
        operator double*() const { return at; }
    };

    Stats stats;
    double remaining = 1;
    Timer timer;
};

/// The unit's list and the registry share each effect.
using SharedEffect = std::shared_ptr<Effect>;

}  // namespace game
