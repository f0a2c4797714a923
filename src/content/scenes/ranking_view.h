#pragma once

namespace game {

/// The ranking screen, opened by the campaign's ranking button: the campaign's board and the
/// level board, with the player's own row at the foot.
void AddRanking();

}  // namespace game
