#pragma once

#include "game_data/player/client_data_player.h"

namespace game {

/// Brings the numbers that play never produces, such as chapter 0 or a level of a billion, to the
/// nearest that the game can work with. A record that the game itself made is left as it is.
void KeepWithinLimits(ClientDataPlayer& player);

}  // namespace game
