#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "battle/overlays/icon_flights.h"
#include "battle/units/unit.h"
#include "engine/core/color.h"
#include "engine/tween/ease.h"
#include "foundation/singletons/manual_singleton_mono.h"

namespace game {

class UnitCreep;
class UnitTurret;

/// The battle's factory and register of units. It also makes their bars and the floating texts.
/// The key A shoots a harmless arrow at the first zombie.
class SpawnManager : public ManualSingletonMono<SpawnManager> {
public:
    engine::Ref<engine::SceneObject> contentHeroes, contentEnemies, contentItems;
    /// These five are widgets.
    engine::Ref<engine::SceneObject> contentPlayerHP, contentPlayerAmmo;
    engine::Ref<engine::SceneObject> contentTextDamage, contentTextAmmo, contentTextDamageCrit;
    /// Where the debug arrow starts.
    engine::Ref<engine::SceneObject> testArcher;
    /// Seconds of a fly-in icon's last flight, into its target.
    float timeCollectGold = 0.5f;
    // The scene may set these; nothing reads them.
    engine::Ref<engine::SceneObject> uiCanvas, contentEnemyHP;
    engine::Ease easeCollectGold = engine::Ease::Linear;
    engine::Ease easeCollectGoldCircle = engine::Ease::Linear;
    float radiusGoldCircle = 0, timeMoveOutGoldCircle = 0, timeMoveInGoldCircle = 0;
    float timeDelayMoveInCircle = 0;

    /// In spawn order. A unit stays listed through its death sequence, and leaves with its
    /// destruction at the latest.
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
    /// Adds to the first ammunition text near the unit on the screen, when that one is the unit's.
    void SpawnTextAmmo(engine::Ref<Unit> target, std::string_view text);
    /// These two take a place on the screen.
    void SpawnTextInfoTransUI(const engine::SceneObject& widget, std::string_view text,
                              engine::Color color);
    void SpawnTextInfoPosUI(engine::Vec3 position, std::string_view text, engine::Color color);

    // Nothing calls these.
    static engine::Ref<Unit> GetMainHero();
    static engine::Vec2 GetRandomPointOnCircle(float centerX, float centerY, float radius);
    void EarnPlayerExp(int amount);
    void SpawnTextDamagePoison(engine::Ref<Unit> target, std::int64_t damage);
    void SpawnTextHeal(engine::Ref<Unit> target, std::int64_t healHP);

    // Nor these: icons that burst from one widget and fly into another.
    using Widget = engine::Ref<engine::SceneObject>;
    void SpawnCollectItem(engine::Template icon, Widget start, Widget target,
                          std::function<void()> onComplete, float endScale, float radius);
    void SpawnCollectGold(Widget start, Widget target, std::function<void()> onComplete,
                          float endScale, float radius);
    /// Each of the `count` icons reports its whole share of `value`.
    void SpawnCollectGoldMainMenu(int value, Widget start, Widget target, int count,
                                  std::function<void(int)> onArrival);
    void SpawnCollectExpCircle(int value, Widget start, Widget target, int count,
                               std::function<void(int)> onArrival);
    void SpawnItemChest(Widget start, Widget target, std::function<void()> onComplete);

private:
    void RegisterInstance() override;
    void OnUpdate() override;

    void Enlist(Unit& unit, UnitList& list);
    void OnUnitDestroy(Unit& unit);

    IconFlights flights{{0.5f, 0.5f, 0}, 0.2f, 10};
};

}  // namespace game
