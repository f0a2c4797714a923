/*
 * Turns account experience into the fraction of a level that a bar shows, keeping both divisor and
 * result within bounds.
 */
#include "screens/menu/level_progress.h"

#include <algorithm>

#include "game_data/config/config_account_level.h"
#include "game_data/config/game_config_manager.h"

namespace game {

int ExpToNextLevel(int level) {
    const auto* record = GameConfigManager::ConfigAccountLevel().GetRecordByLevel(level);
    return record && record->exp > 0 ? record->exp : 1;
}

float LevelProgressFill(int exp, int needed) {
    // 30 of 120 gives 0.25, and 150 of 120 stops at 1.
    return std::clamp(static_cast<float>(exp) / static_cast<float>(std::max(needed, 1)), 0.f, 1.f);
}

}  // namespace game
