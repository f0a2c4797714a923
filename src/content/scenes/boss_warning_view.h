#pragma once

namespace game {

/// Adds the striped banner that announces a boss, closed.
void AddBossWarning();

}  // namespace game
