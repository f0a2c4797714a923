/*
 * Fills one popup from a special piece's table record and the player's inventory slot, and sells
 * the piece's next level for gems. LoadUI stores what is on show, and the upgrade button acts on
 * that stored state. Stepping to a neighbour and buying a level both end in another LoadUI, so the
 * labels, the slot and the price are set in one place. Closing the popup rebuilds the garage
 * behind it.
 */
#include "screens/menu/ui_item_info.h"

#include <fmt/format.h>

#include "foundation/events/game_event_publisher.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/sprites/sprite_resource_manager.h"
#include "game_data/config/config_bonus_item.h"
#include "game_data/config/config_pipe_cost.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/constants/game_sounds.h"
#include "game_data/player/game_data_manager.h"
#include "game_data/stats/game_formula.h"
#include "screens/kit/optional_widgets.h"
#include "screens/kit/ui_floating_text.h"
#include "screens/menu/garage_rules.h"
#include "screens/menu/ui_garage.h"

namespace game {

using namespace engine;
using namespace optional_widgets;

namespace {

ClientDataPlayer& Player() {
    return GameDataManager::PlayerMe();
}

}  // namespace

void UIItemInfo::LoadUI(const ConfigBonusItemRecord* cfg,
                        const std::vector<const ConfigBonusItemRecord*>* allItems, int index,
                        std::function<void()> upgradeCallback) {
    if (!cfg) return;
    Show(uiContent, true);
    // Must come before the move below, which empties `upgradeCallback`; the other way round, the
    // browser would have no callback to hand on when the player steps.
    browser.Remember(allItems, index, upgradeCallback);
    shown = cfg;
    upgraded = std::move(upgradeCallback);

    Rebind(btnClose, *this, [this] { HideUI(); });
    Rebind(btnDimmed, *this, [this] { HideUI(); });

    const ClientDataPlayer& player = Player();
    // A copy taken at load time: the slot and `gemCost` describe what the labels show until LoadUI
    // runs again.
    itemSlot = player.Inventory.GetItemData(cfg->itemType);
    gemCost = GameFormula::GetCostUpgradeItem(itemSlot.level);
    LogInfo("ItemSlotData Found: {0} - {1}", itemSlot.itemId, itemSlot.level);
    LogInfo("Item {0} - level {1} can be upgraded. Gems: {2}/{3}", cfg->itemName, itemSlot.level,
            player.Currency.Gem(), gemCost);

    if (const auto sprites = SpriteResourceManager::Instance(); sprites && iconItem)
        iconItem->sprite = sprites->GetIconCommon(cfg->icon);
    SetText(itemName, cfg->itemName);
    SetText(itemDescription, cfg->itemDescription);
    SetText(bulletRequiredText, fmt::format("{0}", cfg->bullet_required));
    SetText(itemLevelText, fmt::format("LV.{0}", itemSlot.level));
    const ItemPower power = DescribeItemPower(*cfg, itemSlot.level);
    SetText(damageTitleText, power.title);
    SetText(damageText, power.value);
    SetText(costText, fmt::format("{0}", GameConfigManager::ConfigPipeCost().GetCostByPipeType(
                                             cfg->pipeLineType)));

    const bool unlocked = IsItemUnlocked(player.Data.KeySkillTree, cfg->itemType);
    ShowHolder(upgradeCostText, unlocked);
    ShowHolder(lockText, !unlocked);
    ShowHolder(itemLevelText, unlocked);
    if (unlocked) {
        SetText(upgradeCostText, fmt::format("UPGRADE \n{0} <sprite name=GE>", gemCost));
    } else {
        SetText(lockText, "Upgrade skill to unlock");
    }

    // A step is a full load with the list, position and callback that the browser hands back, so
    // an upgrade bought after a step still runs the callback.
    browser.Bind(
        btnNext, btnBack, *this,
        [this](const ConfigBonusItemRecord& next,
               const std::vector<const ConfigBonusItemRecord*>& list, int at,
               const std::function<void()>& completed) { LoadUI(&next, &list, at, completed); });
    Rebind(btnUpgrade, *this, [this] { OnClickedUpgrade(); });
}

void UIItemInfo::HideUI() {
    Show(uiContent, false);
    if (const auto garage = UIGarage::Instance()) garage->LoadUI();
}

// Works on the record and slot of the latest load, and does nothing before the first one. A
// refusal returns before the callback, the garage event and the save.
void UIItemInfo::OnClickedUpgrade() {
    if (!shown) return;
    const ConfigBonusItemRecord& cfg = *shown;
    LogInfo("Upgrade {0} - {1}", cfg.itemName, itemSlot.level);
    ClientDataPlayer& player = Player();
    const UpgradeResult result = UpgradeItem(player, cfg, itemSlot);
    if (result.outcome != UpgradeOutcome::Upgraded) {
        const std::string_view refusal = RefusalText(result.outcome, true);
        LogError("{}", refusal);
        // A missing entry is only logged; the other refusals also reach the player as a toast and
        // a sound.
        if (result.outcome == UpgradeOutcome::NoEntry) return;
        ShowToast(refusal);
        PlaySfx(GameSFX::NOT_ENOGH_MONEY);
        return;
    }
    // `gemCost` is still the price read at load, while `result.level` is already the new level.
    LogInfo("Item {0} - level {1} upgraded. Gems: {2}/{3}", cfg.itemName, result.level,
            player.Currency.Gem(), gemCost);

    // The refresh below carries none: the garage catches up when the popup closes.
    if (const std::function<void()> completed = upgraded) completed();
    // The callback above ran from a local copy, so it stays intact even if it leads to a LoadUI
    // that replaces `upgraded`.
    GameEventPublisher::OnUpgradeGarage();
    if (const auto audio = AudioManager::instance) audio->Play(GameSFX::EQUIP_GEAR);
    // Saved after the callback and the event, so that changes they make to the player are written
    // too.
    player.SaveData();
    ShowToast(fmt::format("Upgrade {0} to level {1}", cfg.itemName, result.level));
    // Reads the slot and its price afresh; without this the popup would go on showing the level
    // and cost from before the purchase.
    LoadUI(&cfg, nullptr, -1, {});
}

}  // namespace game
