#pragma once

namespace game {

/// Builds `scene_bench`, the stage on which battles are staged by hotkeys for recorded footage. It
/// plays on a scratch player, and never writes the real save.
void BuildBenchScene();

}  // namespace game
