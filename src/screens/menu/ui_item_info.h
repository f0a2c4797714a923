#pragma once

#include <functional>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/singletons/manual_singleton_mono.h"
#include "game_data/player/player_inventory.h"
#include "screens/menu/info_browser.h"

namespace game {

struct ConfigBonusItemRecord;

/// The popup of one special piece, opened from its garage card: its icon, name and description,
/// the ammunition it needs, its level, its damage (or hit points, or speed buff) with what the
/// level adds, and its price on the board. A piece that the skill tree has unlocked is upgraded
/// here for gems, a level at a time and without end; a locked one says how to unlock it instead.
/// Next and back step through the garage's list.
///
/// The upgrade button belongs inside the parent of `upgradeCostText`, which hides for a locked
/// piece: the upgrade itself does not test the unlock.
class UIItemInfo : public ManualSingletonMono<UIItemInfo> {
public:
    engine::Ref<engine::SceneObject> uiContent;
    engine::Ref<engine::Image> iconItem;
    engine::Ref<engine::Label> itemName;
    /// Stands on a tag, which hides with it for a locked piece.
    engine::Ref<engine::Label> itemLevelText;
    engine::Ref<engine::Label> itemDescription;
    engine::Ref<engine::Label> bulletRequiredText;
    engine::Ref<engine::Label> damageTitleText;
    engine::Ref<engine::Label> damageText;
    /// The piece's price in battle gold.
    engine::Ref<engine::Label> costText;
    engine::Ref<engine::Label> upgradeCostText;
    engine::Ref<engine::Label> lockText;
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnDimmed;
    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::Button> btnBack;

    /// Opens or refreshes the popup for `cfg`; nothing for a null one. A list is remembered with
    /// `index` and `upgradeCallback`, which the upgrade bought from this load runs; a null list
    /// keeps the remembered one.
    void LoadUI(const ConfigBonusItemRecord* cfg,
                const std::vector<const ConfigBonusItemRecord*>* allItems, int index,
                std::function<void()> upgradeCallback);
    /// Also rebuilds the garage.
    void HideUI();
    void OnClickedUpgrade();

private:
    InfoBrowser<ConfigBonusItemRecord> browser;
    // What the upgrade button of the latest load acts on.
    const ConfigBonusItemRecord* shown = nullptr;
    ItemSlotData itemSlot;
    int gemCost = 0;
    std::function<void()> upgraded;
};

}  // namespace game
