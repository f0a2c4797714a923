#pragma once

#include <string>

#include "battle/units/stats.h"
#include "engine/scene/component.h"

namespace engine {
struct Sprite;
}

namespace game {

struct ConfigEnemyRecord;
struct ConfigHeroRecord;

enum class ActionType { Damage = 0, Heal = 1, Buff = 2, None = 100 };

/// What a unit's template says about it. Its live numbers are on the unit.
class UnitProperties : public engine::Component {
public:
    /// Without one, the unit strikes in melee.
    engine::Template projectilePrefab;
    int numProjectilePerAtk = 1;
    engine::Template meleeSlashFxPrefab;
    engine::Template hitFxPrefab;
    bool isKnockBack = false;
    engine::Template damageAOEPrefab;
    float timeAOEDuration = 0;
    /// Nothing reads these two.
    engine::Template healAllPrefab;
    float healAllDuration = 0;
    /// Where its projectiles start, and where opponents aim.
    engine::Ref<engine::SceneObject> attackPoint;
    engine::Ref<engine::SceneObject> firePoint;

    ActionType UnitActionType = ActionType::Damage;
    std::string UnitName;
    /// The key of its table row; the spawner sets it.
    std::string PrefabName;

    /// Its row among the turrets or the zombies; null when it has none there.
    const ConfigHeroRecord* ConfigUnit();
    const ConfigEnemyRecord* ConfigCreep();
    const engine::Sprite* Icon();

private:
    const ConfigHeroRecord* configUnit = nullptr;
    const ConfigEnemyRecord* configCreep = nullptr;
};

}  // namespace game
