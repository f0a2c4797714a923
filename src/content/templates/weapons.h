#pragma once

namespace game {

/// All that turrets, archers and zombies fire, under "Weapons/", with its hit effects.
void RegisterWeaponTemplates();

}  // namespace game
