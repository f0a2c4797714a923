#pragma once

namespace game {

class UIMainMenu;

/// Adds the hero-unit panel, hidden, and its upgrade card. While the scene lives, the player holds
/// the five entries that the panel works on and a purse of gems to spend, and the turret table the
/// units' rows; the rows go when the scene does. Only for a scene on a scratch player.
UIMainMenu& AddHeroUnits();

}  // namespace game
