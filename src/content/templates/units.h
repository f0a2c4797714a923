#pragma once

namespace game {

/// The zombies ("Models/Zombie/<name>"), "Units/wall" and "Units/archer", with the effects of their
/// coming and going.
void RegisterUnitTemplates();

}  // namespace game
