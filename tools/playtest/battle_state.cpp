/*
 * Takes a snapshot of the running battle as JSON. The counters and the state come from the battle
 * manager, while the hero and creep lists come from the spawn manager and both go through
 * DescribeUnits. That function asks EffectsOn for the effects of whatever is not a turret.
 */
#include "playtest/battle_state.h"

#include <nlohmann/json.hpp>

#include "battle/flow/game_battle_manager.h"
#include "battle/flow/spawn_manager.h"
#include "battle/turrets/unit_turret.h"
#include "playtest/state.h"

namespace playtest {

using namespace game;
using nlohmann::json;

namespace {

// Both by value. The effects' values have gaps.
constexpr const char* StateNames[] = {"None", "Start", "Setup", "Battle", "EndWave", "OnGameOver"};
// A name's place must equal its enum value, so inserting or removing an entry renames all that
// follow.
constexpr const char* EffectNames[] = {"None",      "Slow",   "Stun",     "Burn",  "Root",
                                       "Taunt",     "Disarm", "Cleanse",  "Stone", "Airbone",
                                       "DeepWound", "",       "",         "Blind", "Stagger",
                                       "Poison",    "Speed",  "AtkSpeed", "Health"};

json EffectsOn(const Unit& unit) {
    json names = json::array();
    for (const SharedEffect& effect : unit.Effects) {
        const auto value = static_cast<size_t>(effect->EffectType);
        // The table ends at 18, "Health"; a value of 19 or more becomes "ModifyStat" instead of
        // reading past the end.
        names.push_back(value < std::size(EffectNames) ? EffectNames[value] : "ModifyStat");
    }
    return names;
}

json DescribeUnits(const UnitList& units) {
    json described = json::array();
    for (const engine::Ref<Unit>& unit : units) {
        // Skipped units leave no gap, so an index here need not match the one in the game's list.
        if (!unit->IsLive()) continue;
        json entry = {{"name", unit->Properties().PrefabName},
                      {"hp", unit->GetHP()},
                      {"position", ToJson(unit->Position())}};
        // A turret gets `ammo` and any other unit gets `effects`, so an entry has one of the two,
        // never both.
        if (const auto turret = unit.As<UnitTurret>()) {
            entry["ammo"] = turret->Ammo();
        } else {
            entry["effects"] = EffectsOn(*unit);
        }
        described.push_back(std::move(entry));
    }
    return described;
}

}  // namespace

json DescribeBattle() {
    // Must come before the dereference below, since there may be no manager.
    if (!GameBattleManager::IsInstanceValid()) return nullptr;
    const GameBattleManager& battle = *GameBattleManager::Instance();
    return {
        {"state", StateNames[static_cast<int>(battle.currentBattleState)]},
        {"baseHP", battle.baseHP},
        {"spawned", battle.totalSpawnCreeps},
        {"killed", battle.totalKillCreeps},
        {"turrets", DescribeUnits(SpawnManager::GetActiveHeroList())},
        {"zombies", DescribeUnits(SpawnManager::GetActiveCreepList())},
    };
}

}  // namespace playtest
