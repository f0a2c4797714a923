/*
 * Reduces the owner's incoming damage and flashes a shield when it is hit. Init attaches hidden
 * visuals and hooks two separate paths: the damage event restarts `ShieldTimer`, which DoUpdate
 * turns into the shield's visibility, while the modifier hook sends each hit through ModifyDamage.
 * Release clears that hook and gives the visuals back to the pool.
 */
#include "battle/skills/zombie_soldier_skill.h"

#include <algorithm>
#include <utility>

#include "battle/skills/skill_fx.h"
#include "engine/physics/collider.h"
#include "foundation/pool/object_pool_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float ShieldSeconds = 1;

Ref<SceneObject> AttachHidden(Template GamePrefabUtils::*visual, Unit& unit) {
    const Ref<SceneObject> copy = SpawnSkillFx(visual, 0, unit.Object());
    if (copy) copy->SetActive(false);
    return copy;
}

}  // namespace

void Zombie_soldier_skill::Init(Unit& owner, UnitList targets, std::function<void()> onCompleted) {
    Skill::Init(owner, std::move(targets), std::move(onCompleted));
    ShieldTimer = 0;
    AttachVisuals();
    owner.OnUnitDestroyed.Add(this, &Zombie_soldier_skill::ReleaseVisuals);
    owner.OnTakeDamage.Add(this, [this] { ShieldTimer = ShieldSeconds; });
    // The reference is tested at each call, so a hit that finds the skill gone keeps its full
    // damage.
    owner.OnModifyTakeDamage = [self = Ref(this)](Ref<Unit> dealer, std::int64_t damage, bool) {
        return self ? self->ModifyDamage(dealer, damage) : damage;
    };
}

void Zombie_soldier_skill::DoUpdate(float deltaTime) {
    ExitWithOwner();
    // A new hit sets the timer back to one second rather than adding to it, so quick hits keep the
    // shield up without a gap.
    if (effectShield) effectShield->SetActive(ShieldTimer > 0);
    ShieldTimer -= deltaTime;
}

void Zombie_soldier_skill::Release() {
    if (Owner) Owner->OnModifyTakeDamage = nullptr;
    ReleaseVisuals();
    Skill::Release();
}

std::int64_t Zombie_soldier_skill::ModifyDamage(Ref<Unit> dealer, std::int64_t damage) const {
    if (!dealer || damage <= 0 ||
        std::ranges::count(decreaseDamageUnitNames, dealer->unitName) == 0) {
        return damage;
    }
    const auto whole = static_cast<float>(damage);
    // At 30 percent a hit of 250 has 75 blocked and 175 left. The blocked part is cut to a whole
    // number, so 2.5 blocks 2; a negative percentage blocks nothing.
    const float blocked = std::max(decreaseDamageValue * whole / 100, 0.0f);
    return blocked >= whole ? 0 : damage - static_cast<std::int64_t>(blocked);
}

void Zombie_soldier_skill::AttachVisuals() {
    effect = AttachHidden(&GamePrefabUtils::speedBoostFx, *Owner);
    effectShield = AttachHidden(&GamePrefabUtils::fx_shield_blue, *Owner);
    if (!effectShield) return;
    effectShield->SetLocalScale(scaleShield);
    if (const Ref<Collider> body = Owner->Collider()) effectShield->SetLocalPosition(body->center);
}

void Zombie_soldier_skill::ReleaseVisuals() {
    if (!ObjectPoolManager::IsInstanceValid()) return;
    // Both the owner's destruction and Release come here; emptying the field first keeps a second
    // call from returning the same object again.
    if (effect) ObjectPoolManager::Unspawn(std::exchange(effect, {}));
    if (effectShield) ObjectPoolManager::Unspawn(std::exchange(effectShield, {}));
}

}  // namespace game
