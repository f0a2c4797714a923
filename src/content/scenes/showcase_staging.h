#pragma once

namespace game {

class CPIScript;

/// The templates of the showcase's own badges.
void RegisterShowcaseTemplates();

/// Gives the showcase director what the showcase scene offers it: effects, materials, the upgrade
/// badge, a camera that may come close, and its opening script.
void StageShowcase(CPIScript& director);

}  // namespace game
