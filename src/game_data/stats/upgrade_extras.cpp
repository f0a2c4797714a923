/*
 * Yields a card's description from a loaded card or a JSON resource, or an empty text when there
 * is none to read.
 */
#include "game_data/stats/upgrade_extras.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/resources.h"

namespace game::GameUtils {

std::string GetCardUpgradeDescription(const CardUpgrade* card) {
    return card ? card->description : std::string();
}

std::string GetCardUpgradeDescription(std::string_view path) {
    const auto text = engine::FindResourceText(path);
    if (!text) return {};
    try {
        // An absent field gives "", but a root that is no object or a description that is a number
        // throws and is caught below.
        return nlohmann::json::parse(*text).value("description", "");
    } catch (const nlohmann::json::exception& error) {
        engine::ReportFailure("{} is not an upgrade card: {}", path, error.what());
        return {};
    }
}

}  // namespace game::GameUtils
