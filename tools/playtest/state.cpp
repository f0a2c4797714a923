/*
 * Gathers the state of the whole game into one JSON object. DescribeState reads the engine's
 * globals and the player's data itself and leaves the tutorial, the battle and the board to their
 * own functions, which give null when there is nothing to describe. The ToJson overloads are
 * shared with those functions, so numbers look alike throughout.
 */
#include "playtest/state.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game_data/player/game_data_manager.h"
#include "game_data/player/player_json.h"
#include "playtest/battle_state.h"
#include "playtest/board_state.h"
#include "tutorial/tutorial_manager.h"

namespace playtest {

using nlohmann::json;

namespace {

/// Null when no tutorial is pending; the hand is null while it is hidden.
json DescribeTutorial() {
    const game::TutorialManager* director = game::TutorialManager::Instance.Get();
    if (!director || !director->currentTutorial) return nullptr;
    json hand = nullptr;
    if (director->IsHandShown()) {
        hand = {{"from", ToJson(director->HandFrom())}};
        // A hand that only points at one place has `from` without `to`.
        if (const auto to = director->HandTo()) hand["to"] = ToJson(*to);
    }
    return {{"type", game::MemberName(director->currentTutorial->tutorialType)},
            {"step", director->currentTutorialIndex},
            {"hand", hand}};
}

}  // namespace

// The player's data arrives as JSON text and is parsed, so that it nests as an object and not as a
// quoted string.
json DescribeState() {
    return {
        {"scene", engine::ActiveSceneName()},
        {"timeScale", ToJson(engine::Time::Scale())},
        {"objects", engine::ObjectCount()},
        {"failures", engine::FailureCount()},
        {"player", json::parse(game::PlayerToJson(game::GameDataManager::PlayerMe()))},
        {"tutorial", DescribeTutorial()},
        {"battle", DescribeBattle()},
        {"board", DescribeBoard()},
    };
}

json ToJson(float number) {
    // Works in double, so 0.1f comes out as 0.1 and not as 0.10000000149. An input of -0.0004
    // rounds to -0, which the sum makes 0.
    return std::round(number * 1000.0) / 1000 + 0.0;  // Adding zero turns -0 into 0.
}

// A point becomes an array, [x, y], with each part rounded by itself.
json ToJson(engine::Vec2 point) {
    return {ToJson(point.x), ToJson(point.y)};
}

json ToJson(engine::Vec3 point) {
    return {ToJson(point.x), ToJson(point.y), ToJson(point.z)};
}

}  // namespace playtest
