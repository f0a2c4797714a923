#pragma once

#include <string>
#include <string_view>

#include "battle/units/unit.h"
#include "engine/core/color.h"
#include "foundation/singletons/manual_singleton_mono.h"

namespace game {

class UnitCreep;
class UnitTurret;

/// The battle's factory and register of units. It also makes their bars and the floating texts.
class SpawnManager : public ManualSingletonMono<SpawnManager> {
public:
    engine::Ref<engine::SceneObject> contentHeroes, contentEnemies, contentItems;
    /// These five are widgets.
    engine::Ref<engine::SceneObject> contentPlayerHP, contentPlayerAmmo;
    engine::Ref<engine::SceneObject> contentTextDamage, contentTextAmmo, contentTextDamageCrit;
    /// Where the debug arrow starts.
    engine::Ref<engine::SceneObject> testArcher;

    /// In spawn order. A unit stays listed through its death sequence.
    UnitList ActiveHeroList;
    UnitList ActiveCreepList;
    /// Empty without a spawner. Copy the list before a loop that may spawn or remove units.
    static const UnitList& GetActiveHeroList();
    static const UnitList& GetActiveCreepList();

    /// Both give nothing when the template is missing. Placing the unit is up to the caller.
    engine::Ref<UnitTurret> SpawnTurret(std::string_view unitName, int level, int tier,
                                        engine::Ref<engine::SceneObject> parent = {});
    engine::Ref<UnitCreep> SpawnCreep(std::string_view unitName, int level);

    engine::Ref<UnitHPBar> SpawnUnitHPBar(Unit& unit);
    engine::Ref<UnitAmmoBar> SpawnUnitAmmoBar(Unit& unit);

    void SpawnTextDamage(engine::Ref<Unit> target, std::string_view text, bool isCritDamage = false,
                         bool isPoisonDamage = false, bool isHeal = false);
    void SpawnTextDamage(engine::Ref<Unit> target, std::int64_t damage, bool isCritDamage,
                         std::string_view icon = {});
    /// Adds to the same unit's last ammunition text while that is near.
    void SpawnTextAmmo(engine::Ref<Unit> target, std::string_view text);
    /// These two take a place on the screen.
    void SpawnTextInfoTransUI(const engine::SceneObject& widget, std::string_view text,
                              engine::Color color);
    void SpawnTextInfoPosUI(engine::Vec3 position, std::string_view text, engine::Color color);
};

}  // namespace game
