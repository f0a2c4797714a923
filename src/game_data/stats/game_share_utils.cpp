/*
 * Maps text keys and item ids to stat and reward types, keeping no state between calls.
 */
#include "game_data/stats/game_share_utils.h"

#include <utility>

#include "engine/core/random.h"

namespace game::GameShareUtils {

TypeStatAttribute ParseCustomDataToTypeStatAttr(std::string_view key) {
    using enum TypeStatAttribute;
    // A key need not resemble its enumerator: "ATS" gives ATK_SPD. The match is exact, so "atk"
    // finds no row and ends as NONE.
    constexpr std::pair<std::string_view, TypeStatAttribute> stats[] = {
        {"HP", HP},
        {"ATK", ATK},
        {"DEF", DEF},
        {"ATS", ATK_SPD},
        {"CRR", CRIT_RATE},
        {"CRD", CRIT_DMG},
        {"HP_PERCENT", HP_PERCENT},
        {"ATK_PERCENT", ATK_PERCENT},
        {"DEF_PERCENT", DEF_PERCENT},
    };
    for (const auto& [name, stat] : stats) {
        if (name == key) return stat;
    }
    return NONE;
}

bool IsItemCurrency(std::string_view itemId) {
    return itemId == "GE" || itemId == "GO" || itemId == "SP";
}

ItemRewardType GetRandomItemShardReward() {
    // The draw starts at 1, which leaves out the enumerator of value 0.
    constexpr int count = ItemRewardTypeNames.size();
    return static_cast<ItemRewardType>(engine::Random().Range(1, count));
}

}  // namespace game::GameShareUtils
