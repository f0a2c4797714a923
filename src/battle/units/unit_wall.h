#pragma once

#include <unordered_map>

#include "battle/units/unit.h"

namespace game {

/// A barricade across the road. It draws the zombies that reach it onto itself, and never strikes
/// back. Whoever takes it from the pool calls `InitStats` and plays `FxSpawn`.
class UnitWall : public Unit {
public:
    engine::Template FxDestroy;
    engine::Template FxSpawn;

    bool IsWall() const override { return true; }
    /// Makes it as good as new, with that many hit points.
    void InitStats(std::int64_t hp);
    /// Claims at most one zombie.
    void ScanForTarget() override;
    void Attack(engine::Ref<Unit>) override {}

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnUnitTakeDamage(engine::Ref<Unit> attacker, std::int64_t damage, bool critical) override;
    void OnUnitBeDestroyed(Unit& dead, engine::Ref<Unit> killer) override;

private:
    void ResetBar();

    /// The live zombies that it has claimed.
    std::unordered_map<engine::Handle, engine::Ref<Unit>> ListUnitTargeting;
};

}  // namespace game
