#pragma once

namespace game {

/// The experience from an account level to the next, as the level table gives it; 1 for a level
/// that the table does not know or gives no experience, so that a progress bar never divides by 0.
int ExpToNextLevel(int level);

/// How full the experience bar is with `exp` of `needed` gained, from 0 to 1.
float LevelProgressFill(int exp, int needed);

}  // namespace game
