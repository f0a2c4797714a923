#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "screens/menu/ui_match_found.h"

namespace game {

/// A search for an opponent that finds one after 3, 4 or 5 seconds of game time, with no network,
/// and hands over to the match-found card. Its own object is the search panel. Nothing in the game
/// opens it.
class UIMatchmaking : public engine::Component {
public:
    bool isMatchmaking = false;
    engine::Ref<UIMatchFound> uiMatchFound;

    /// Only a warning while a search runs.
    void LoadUI();
    /// Only a warning when no search runs, also once the card has taken over.
    void CancelMatchmaking();

    /// The whole seconds that a search lasts, from 3 to 5, each as likely.
    static int DrawSearchSeconds();

private:
    engine::Routine Search();
};

}  // namespace game
