#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/singletons/manual_singleton_mono.h"
#include "game_data/player/player_inventory.h"
#include "screens/menu/garage_rules.h"
#include "screens/menu/info_browser.h"

namespace game {

struct ConfigHeroRecord;

/// The popup of one turret kind, opened from its garage card. It shows the portrait at the owned
/// tier, the level and the tier, damage, hit points and range at level 1 with what the level adds,
/// the shards and the price of the next level, and the tiers with the levels that reach them. Its
/// upgrade button buys the next level for gems and shards; next and back step through the garage's
/// list. A turret whose chapter the player has yet to reach shows that chapter instead of the
/// button.
///
/// A tier row carries a `UICommonComp`: text 0 the tier's skill, text 1 "LV.{level}", object 0 the
/// lock shown while the turret is below that level.
class UITurretInfo : public ManualSingletonMono<UITurretInfo> {
public:
    /// The full scales of the stat bars.
    static constexpr int MAX_DAMAGE = FullDamageBar;
    static constexpr int MAX_HP = FullHPBar;
    static constexpr int MAX_ATTACK_RANGE = FullRangeBar;

    engine::Ref<engine::SceneObject> uiContent;
    engine::Ref<engine::Image> iconTurret;
    engine::Ref<engine::Image> turretShardIcon;
    engine::Ref<engine::Image> progressShard;
    /// Each pair: the bar at level 1, and the one at the current level.
    engine::Ref<engine::Image> progressDmg;
    engine::Ref<engine::Image> progressBonusDmg;
    engine::Ref<engine::Image> progressMaxHP;
    engine::Ref<engine::Image> progressBonusMaxHP;
    engine::Ref<engine::Image> progressAttackRange;
    engine::Ref<engine::Image> progressBonusAttackRange;
    engine::Ref<engine::Label> turretText;
    engine::Ref<engine::Label> levelText;
    engine::Ref<engine::Label> tierText;
    engine::Ref<engine::Label> shardsText;
    engine::Ref<engine::Label> damageText;
    engine::Ref<engine::Label> maxHPText;
    engine::Ref<engine::Label> attackRangeText;
    engine::Ref<engine::Label> costGemText;
    engine::Ref<engine::Label> costShardsText;
    /// Its parent is shown instead of the upgrade while the turret is locked.
    engine::Ref<engine::Label> lockText;
    /// Child 0 is the tier row that the others copy.
    engine::Ref<engine::SceneObject> skillRect;
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnDimmed;
    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::Button> btnBack;
    /// Shown and hidden with `btnUpgrade`.
    engine::Ref<engine::SceneObject> upgradeGO;

    /// Opens or refreshes the popup for `cfg`; nothing for a null one. A list is remembered with
    /// `index` and `upgradeCallback`, which the upgrade bought from this load runs; a null list
    /// keeps the remembered one.
    void LoadUI(const ConfigHeroRecord* cfg, const std::vector<const ConfigHeroRecord*>* allTurrets,
                int index, std::function<void()> upgradeCallback);
    /// Also rebuilds the garage.
    void HideUI();
    void OnClickedUpgrade();

private:
    void UnregisterInstance() override;

    void ShowStats(const ConfigHeroRecord& cfg);
    void ShowPrice();
    void ShowTiers(const ConfigHeroRecord& cfg);
    void ShowUnlock(const ConfigHeroRecord& cfg);
    void PlayUpgraded();

    InfoBrowser<ConfigHeroRecord> browser;
    // What the upgrade button of the latest load acts on.
    const ConfigHeroRecord* shown = nullptr;
    HeroSlotData heroSlot;
    int shardCost = 0;
    int gemCost = 0;
    std::function<void()> upgraded;
    engine::TweenList tweens;
};

}  // namespace game
