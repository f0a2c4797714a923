#pragma once

#include <string>
#include <string_view>

#include "game_data/player/client_data_player.h"

namespace game {

/// The record as the save file holds it. Safe on any thread.
std::string PlayerToJson(const ClientDataPlayer& player);

/// An absent member keeps its default, an unknown one is ignored, and a number that the game could
/// not work with becomes the nearest that it can. Throws a `std::exception` that names the member
/// when one is of the wrong kind.
ClientDataPlayer PlayerFromJson(std::string_view text);

}  // namespace game
