#pragma once

#include "engine/scene/component.h"

namespace game {

struct ClientDataPlayer;
class Unit;
struct ConfigEnemyRecord;
struct ConfigHeroRecord;

/// Fills a freshly reset unit's stats from its table row. Without a row it logs an error, and the
/// stats stay 0. A scene need not hold one: the fills are static.
class UnitStatsManager : public engine::Component {
public:
    /// At the level at which the player owns the turret, with the skill tree's bonuses.
    static void ApplyUnitStat(Unit& unit, const ConfigHeroRecord* config);
    /// At the unit's own `Level`.
    static void ApplyUnitStat(Unit& unit, const ConfigEnemyRecord* config);

    static ClientDataPlayer& Player();
    /// The scene's, looked for while there is none. Nothing calls it.
    static engine::Ref<UnitStatsManager> GetInstance();

private:
    static inline engine::Ref<UnitStatsManager> instance;
};

}  // namespace game
