/*
 * Runs one timed wait at a time: LoadUI raises isMatchmaking and starts Search, which either ends
 * by itself and calls the match-found card or is stopped by CancelMatchmaking.
 */
#include "screens/menu/ui_matchmaking.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace game {

using namespace engine;

namespace {
constexpr int ShortestSearch = 3;
constexpr int LongestSearch = 5;
}  // namespace

int UIMatchmaking::DrawSearchSeconds() {
    // The upper bound is exclusive: Range(3, 6) draws 3, 4 or 5.
    return Random().Range(ShortestSearch, LongestSearch + 1);
}

void UIMatchmaking::LoadUI() {
    if (isMatchmaking) return LogWarning("Matchmaking is already in progress.");
    isMatchmaking = true;
    Object().SetActive(true);
    StartRoutine(Search());
}

void UIMatchmaking::CancelMatchmaking() {
    if (!isMatchmaking) return LogWarning("No matchmaking in progress to cancel.");
    // Without this the waiting Search would wake later and still show the card.
    StopAllRoutines();
    isMatchmaking = false;
    Object().SetActive(false);
    LogInfo("Matchmaking canceled.");
}

Routine UIMatchmaking::Search() {
    LogInfo("Matchmaking started...");
    const auto seconds = static_cast<float>(DrawSearchSeconds());
    co_await Seconds(seconds);
    LogInfo("Match found!");
    isMatchmaking = false;
    if (!uiMatchFound) co_return;
    uiMatchFound->SetupInitialState();
    uiMatchFound->PlayMatchFoundAnimation();
}

}  // namespace game
