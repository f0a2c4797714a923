/*
 * Drops the dead boss's event subscriptions, then hides the bar's object.
 */
#include "battle/overlays/unit_boss_hp_bar.h"

namespace game {

void UnitBossHPBar::OnDestroyed() {
    Unbind();
    Object().SetActive(false);
}

}  // namespace game
