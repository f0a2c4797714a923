#pragma once

#include <string>
#include <string_view>

#include "game_data/stats/upgrade_assets.h"

/// Helpers for upgrade cards, which the game does not use at present.
namespace game::GameUtils {

/// Empty when there is no card.
std::string GetCardUpgradeDescription(const CardUpgrade* card);
/// Of the card in the resource at `path`, a JSON object with the card's fields. Empty when there is
/// no such resource; one that is not a card also counts as a failure.
std::string GetCardUpgradeDescription(std::string_view path);

}  // namespace game::GameUtils
