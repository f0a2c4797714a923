#pragma once

namespace game {

class Unit;
struct ConfigEnemyRecord;
struct ConfigHeroRecord;

/// Fills a freshly reset unit's stats from its table row. Without a row it logs an error, and the
/// stats stay 0.
namespace UnitStatsManager {

/// At the level at which the player owns the turret, with the skill tree's bonuses.
void ApplyUnitStat(Unit& unit, const ConfigHeroRecord* config);
/// At the unit's own `Level`.
void ApplyUnitStat(Unit& unit, const ConfigEnemyRecord* config);

}  // namespace UnitStatsManager
}  // namespace game
