// How a unit is hurt, is healed and dies.

#include <algorithm>

#include "battle/effects/effect_applier.h"
#include "battle/flow/spawn_manager.h"
#include "battle/units/hit_points.h"
#include "battle/units/unit.h"
#include "battle/units/unit_animation_controller.h"
#include "engine/physics/agent.h"
#include "foundation/events/game_event_publisher.h"
#include "foundation/pool/object_pool_manager.h"

namespace game {

using engine::Ref;
using std::int64_t;

namespace {
// How long the body stays before it goes back to the pool.
constexpr float SecondsAsCorpse = 2;
constexpr std::string_view ReducedHitIcon = R"(<size=70%><sprite name="shield_1"></size>)";
}  // namespace

int64_t Unit::GetMaxHP(bool noModify) const {
    if (noModify) return UnitStat().MaxHP();
    return HitPoints::Add(UnitStat().MaxHP(), GetModHP());
}

float Unit::GetHPRatio() const {
    const int64_t most = GetMaxHP();
    // A maximum of 0, as before the stats are filled, gives 0 instead of a division by zero.
    return most > 0 ? static_cast<float>(GetHP()) / static_cast<float>(most) : 0;
}

void Unit::DecreaseHP(int64_t amount) {
    SetHP(HitPoints::Subtract(GetHP(), amount));
    if (GetHP() < 0) SetHP(0);
    CapHP();
}

void Unit::IncreaseHP(int64_t amount) {
    SetHP(HitPoints::Add(GetHP(), amount));
    CapHP();
}

void Unit::SetMaxHP(int64_t value) {
    UnitStat().SetMaxHP(value);
    CapHP();
}

void Unit::CapHP() {
    if (GetHP() > UnitStat().MaxHP()) SetHP(UnitStat().MaxHP());
}

// Returns what the shield lets through. A shield of 30 against 50 is used up and passes on 20;
// against 10 it keeps 20 and passes on 0.
int64_t Unit::AbsorbWithShield(int64_t damage) {
    const int64_t shield = UnitStat().Shield();
    if (shield < 1) return damage;
    const int64_t absorbed = std::min(shield, damage);
    SetShield(HitPoints::Subtract(shield, absorbed));
    return damage - absorbed;
}

// The modifier comes first, then the shield, then the hit points. If 50 is modified to 30 and the
// shield holds 10, the unit loses 20, while the text shows 30 with the icon, since it leaves the
// shield out.
void Unit::OnUnitTakeDamage(Ref<Unit> attacker, int64_t damage, bool critical) {
    if (!CanDie()) return;
    const int64_t dealt =
        OnModifyTakeDamage ? OnModifyTakeDamage(attacker, damage, critical) : damage;
    DecreaseHP(AbsorbWithShield(dealt));
    if (SpawnManager::IsInstanceValid()) {
        SpawnManager::Instance()->SpawnTextDamage(this, dealt, critical,
                                                  dealt < damage ? ReducedHitIcon : "");
    }
    if (GetHP() <= 0) Die(attacker);
}

void Unit::ForceDestroy() {
    Die(this);
}

// Both a lethal hit and `ForceDestroy` end here. The flag is up just while the listeners of
// `OnUnitDestroyed` run, and the unit's effects are cleared after both events.
void Unit::Die(Ref<Unit> killer) {
    if (!CanDie()) return;
    announcingDeath = true;
    OnUnitDestroyed(*this, killer);
    announcingDeath = false;
    OnKillUnit(*this);
    EffectApplier::ClearUnitEffect(this);
}

void Unit::OnUnitBeDestroyed(Unit&, Ref<Unit>) {
    if (_isDestroyed) return;
    _isDestroyed = true;
    // Must be read before the agent is switched off below. The delayed call uses it to switch on
    // only an agent that was on, so a unit that stood without one, such as a wall, stays that way.
    const bool walked = agent && agent->Enabled();
    StopWalking();
    SetSolid(false);
    if (const auto animation = AnimController()) animation->PlayDead();
    if (walked) agent->SetEnabled(false);
    HideBars();
    Destroyed();
    ClearEffectFx();

    tweenDestroy = engine::DelayedCall(*this, SecondsAsCorpse, [this, walked] {
        // Restores the agent before the object goes back, so that its next life starts with it
        // enabled.
        if (walked) agent->SetEnabled(true);
        // A unit that no pool made is destroyed by this, but its memory lasts out the frame.
        ObjectPoolManager::Unspawn(Object());
        GameEventPublisher::OnUnitDestroy(*this);
    });
}

}  // namespace game
