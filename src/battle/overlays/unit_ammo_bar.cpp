/*
 * Shows one unit's ammunition, driven by that unit's events for ammunition changes and
 * destruction.
 */
#include "battle/overlays/unit_ammo_bar.h"

#include <fmt/core.h>

#include "battle/units/unit.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"

namespace game {

using namespace engine;

namespace {
constexpr int LowBelow = 5;
}

void UnitAmmoBar::Init(Ref<Unit> newUnit) {
    // Leaves the previous unit first, so that a reused bar does not react to two units.
    if (unit) {
        unit->OnUpdateAmmo.RemoveAll(this);
        unit->OnUnitDestroyed.RemoveAll(this);
    }
    unit = newUnit;
    if (unit) {
        unit->OnUpdateAmmo.Add(this, &UnitAmmoBar::OnUpdateAmmo);
        unit->OnUnitDestroyed.Add(this, &UnitAmmoBar::OnDestroyed);
    }
    // Placed before it is activated, so it does not appear at its old position.
    UpdatePosition();
    Object().SetActive(true);
}

void UnitAmmoBar::OnUpdateAmmo(std::int64_t ammo) {
    if (!txtAmmo) return;
    txtAmmo->SetText(fmt::format("{0} <sprite name=Bullet>", ammo));
    // 4 is shown as low, 5 as stocked.
    txtAmmo->color = ammo < LowBelow ? lowColor : stockedColor;
}

void UnitAmmoBar::OnUpdate() {
    if (!UpdatePosition()) Destroy(Object());
}

void UnitAmmoBar::OnDestroyed() {
    DestroyNow(Object());
}

}  // namespace game
