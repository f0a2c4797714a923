/*
 * Turns a table row into base attributes and applies them to the unit's stats, and also gives its
 * agent a speed. Turrets take their level and bonuses from the player's data, zombies their level
 * from the unit itself. A null row is logged and leaves the unit untouched.
 */
#include "battle/units/unit_stats_manager.h"

#include "battle/units/unit.h"
#include "engine/core/log.h"
#include "engine/physics/agent.h"
#include "engine/scene/world.h"
#include "game_data/config/config_enemy.h"
#include "game_data/config/config_hero.h"
#include "game_data/player/client_data_player.h"
#include "game_data/player/game_data_manager.h"
#include "game_data/stats/game_formula.h"

namespace game {
namespace {

void LogMissingRow(const Unit& unit) {
    engine::LogError("PrefabName {} not found", unit.Properties().PrefabName);
}

BaseAttribute BonusOf(const KeySkillTree& skills) {
    BaseAttribute bonus;
    bonus.maxHP = skills.GetTotalSkillPoints("hp");
    bonus.atkDamage = skills.GetTotalSkillPoints("atk");
    return bonus;
}

}  // namespace

ClientDataPlayer& UnitStatsManager::Player() {
    return GameDataManager::PlayerMe();
}

engine::Ref<UnitStatsManager> UnitStatsManager::GetInstance() {
    if (!instance) instance = engine::FindFirst<UnitStatsManager>();
    return instance;
}

void UnitStatsManager::ApplyUnitStat(Unit& unit, const ConfigHeroRecord* config) {
    if (!config) return LogMissingRow(unit);
    const ClientDataPlayer& player = Player();
    const int level = player.Inventory.GetHeroData(config->prefab).level;
    BaseAttribute attribute = GameFormula::GetHeroBaseUpStats(*config, level);
    // Added after the level has been worked in, so the bonus itself does not grow with the level.
    attribute.AddAttribute(BonusOf(player.Data.KeySkillTree));
    unit.UnitStat().ApplyBaseAttr(attribute);
    // Has to follow `ApplyBaseAttr`, because the speed is read back from the unit's stats.
    if (const auto agent = unit.Agent()) agent->speed = unit.GetMoveSpeed();
}

void UnitStatsManager::ApplyUnitStat(Unit& unit, const ConfigEnemyRecord* config) {
    if (!config) return LogMissingRow(unit);
    // Taken straight from the row, so it does not depend on the stats being filled first.
    if (const auto agent = unit.Agent()) agent->speed = config->moveSpeed;
    unit.UnitStat().ApplyBaseAttr(GameFormula::GetEnemyBaseUpStats(*config, unit.Level));
}

}  // namespace game
