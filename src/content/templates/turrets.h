#pragma once

namespace game {

/// "Models/Turret/<name>_lv<tier>", for the three tiers of each of the eight turrets.
void RegisterTurretTemplates();

}  // namespace game
