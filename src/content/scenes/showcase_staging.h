#pragma once

namespace game {

class CPIScript;
struct BattleWorld;

/// The templates of the showcase's own badges.
void RegisterShowcaseTemplates();

/// Gives the showcase director what the showcase scene offers it: effects, materials, the upgrade
/// badge, a camera that may come close, and its opening script.
void StageShowcase(CPIScript& director);

/// Frames the battle for recording: the lane fills the screen under the HUD's top bar, and the
/// board, the tray and the new-enemy notices stand aside as screens that a shot does not need.
/// Call it before the director wakes, which hides them.
void FrameForRecording(CPIScript& director, const BattleWorld& world);

}  // namespace game
