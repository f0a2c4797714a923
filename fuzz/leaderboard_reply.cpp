#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "entries.h"
#include "game_data/web/leaderboard_manager.h"

namespace fuzz {

void LeaderboardReply(std::string_view input) {
    // The client catches this error alone, and reports a failed fetch.
    std::vector<game::LeaderboardEntry> entries;
    try {
        entries = game::LeaderboardManager::JsonHelper::FromJson(input);
    } catch (const std::runtime_error&) {
        return;
    }
    std::ranges::stable_sort(entries, std::greater{}, &game::LeaderboardEntry::score);
}

}  // namespace fuzz
