#pragma once

namespace game {

/// Adds the chest popup, and the popup of victory and defeat.
void AddBattleEndings();

}  // namespace game
