/*
 * Ties a pooled bar to one unit: `Init` listens for the unit's destruction, which sends the bar
 * back to its pool, and `UpdateHP` writes text such as "30/100".
 */
#include "battle/overlays/base_hp_bar.h"

#include <fmt/core.h>

#include "battle/units/unit.h"
#include "engine/ui/label.h"
#include "foundation/pool/object_pool_manager.h"

namespace game {

void BaseHPBar::Init(engine::Ref<Unit> newUnit) {
    ResetHP();
    Unbind();
    unit = newUnit;
    if (unit) unit->OnUnitDestroyed.Add(this, &BaseHPBar::OnDestroyed);
}

void BaseHPBar::UpdateHP() {
    if (!unit) return;
    OnUpdateHP();
    if (txtHP) txtHP->SetText(fmt::format("{0}/{1}", unit->GetHP(), unit->GetMaxHP()));
}

void BaseHPBar::OnDestroyed() {
    ObjectPoolManager::Unspawn(Object());
}

}  // namespace game
