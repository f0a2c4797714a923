#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "screens/menu/hero_unit_rules.h"

namespace game {

struct ConfigHeroRecord;
struct ClientDataPlayer;

/// The hero-unit panel: three units that climb their levels in steps paid with gems and evolve
/// through the upgrade card, their cooldowns, the archer and the base fortress, beside the player's
/// name, level, experience and gems. It reloads after every purchase. A unit whose inventory entry
/// or table row is missing has no row, and a purchase without its entry (for the archer, also
/// without its table row) does nothing. A purchase short of gems does nothing and says nothing.
class UIMainMenu : public engine::Component {
public:
    engine::Ref<engine::Label> textGemOwned;
    engine::Ref<engine::Label> textUsername;
    engine::Ref<engine::Label> textLevel;
    engine::Ref<engine::Label> textLevelProgress;
    /// The experience bar's fill.
    engine::Ref<engine::Image> sliderLevelProgress;
    /// Its child 0 is the unit row: image 0 the portrait and 1 the step bar; text 0 the level, 1
    /// the hit points, 2 the damage, 3 the step price, 4 the cooldown price, 5 the cooldown in
    /// seconds, 6 the steps and 7 the button's caption; object 0 marks a unit ready to evolve;
    /// button 0 pays a step or evolves, button 1 the cooldown.
    engine::Ref<engine::SceneObject> contentHeroUpgradeStat;
    engine::Ref<engine::Label> textArcherAtk;
    engine::Ref<engine::Label> textArcherNumUnit;
    engine::Ref<engine::Label> textArcherCostUpgradeStat;
    engine::Ref<engine::Label> textArcherCostUpgradeUnit;
    engine::Ref<engine::Label> textBaseHP;
    engine::Ref<engine::Label> textBaseCostUpgrade;

    void Subscribe();
    void Unsubscribe();
    void LoadUI();
    void OnGemChanged(int value);
    void OnChangedNameProfile(const std::string& name);

    /// Pays a step of the unit, or opens the upgrade card once every step is paid.
    void OnClickedUpgradeUnit(std::string_view unit);
    void OnClickedUpgradeCooldown(std::string_view unit);
    void OnClickedUpgradeArcherUnit();
    void OnClickedUpgradeArcherStat();
    void OnClickedUpgradeBaseHP();
    /// Does nothing.
    void OnClickedBattle() {}

private:
    void OnStart() override;
    void OnDestroy() override { Unsubscribe(); }

    static ClientDataPlayer& Player();
    /// After a purchase.
    void SaveAndReload();
    void LoadUnitRows();
    void LoadArcher();
    void LoadBaseFortress();
    void LoadProfile();
    /// The archer's entry, when the table also has its row.
    static ItemInventoryData* ArcherToUpgrade();
    void AfterPurchaseWithEvent();
};

}  // namespace game
