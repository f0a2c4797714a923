#pragma once

namespace game {

/// What a status, a skill, a bite and a turret's end look like, under "Effects/", and the boss's
/// area attack "Weapons/slam".
void RegisterEffectTemplates();

}  // namespace game
