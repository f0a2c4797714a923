#pragma once

namespace game {

class UIMatchmaking;

/// Adds the search panel and the match-found card, both hidden. The card's names, levels, flags and
/// characters are its own sample players.
UIMatchmaking& AddMatchmaking();

}  // namespace game
