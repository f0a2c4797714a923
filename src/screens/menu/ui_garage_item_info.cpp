/*
 * Fills the info popup for one pipe record and lets the player step through the list it came from.
 * A step calls LoadUI again with the neighbouring record, so the whole popup is redrawn and
 * rebound.
 */
#include "screens/menu/ui_garage_item_info.h"

#include <fmt/format.h>

#include "foundation/sprites/sprite_resource_manager.h"
#include "game_data/config/config_bonus_pipe.h"
#include "game_data/config/config_pipe_cost.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/game_data_manager.h"
#include "screens/kit/optional_widgets.h"

namespace game {

using namespace optional_widgets;

void UIGarageItemInfo::LoadUI(const ConfigBonusPipeRecord* record,
                              const std::vector<const ConfigBonusPipeRecord*>* list, int index) {
    // A null record leaves the popup as it was, open or closed.
    if (!record) return;
    Show(uiContent, true);
    browser.Remember(list, index, {});
    Rebind(btnClose, *this, [this] { HideUI(); });
    Rebind(btnDimmed, *this, [this] { HideUI(); });

    if (const auto sprites = SpriteResourceManager::Instance(); sprites && iconPipe)
        iconPipe->sprite = sprites->GetIconCommon(record->icon);
    SetText(pipeNameText, record->pipeName);
    SetText(pipeDescriptionText, record->pipeDescription);
    SetText(
        costText,
        fmt::format("{0}<sprite name=GO>",
                    GameConfigManager::ConfigPipeCost().GetCostByPipeType(record->pipeLineType)));
    // With an unlock chapter of 5, LevelMap 4 shows "Unlock at Chapter 5" in place of the cost,
    // and LevelMap 5 shows the cost.
    const bool locked = GameDataManager::PlayerMe().Statistic.LevelMap < record->unlock_at_chapter;
    ShowHolder(costText, !locked);
    ShowHolder(lockText, locked);
    if (locked) SetText(lockText, fmt::format("Unlock at Chapter {0}", record->unlock_at_chapter));

    // The callback that comes with each step is ignored, as this popup reports nothing to its
    // opener.
    browser.Bind(btnNext, btnBack, *this,
                 [this](const ConfigBonusPipeRecord& next,
                        const std::vector<const ConfigBonusPipeRecord*>& all, int at,
                        const std::function<void()>&) { LoadUI(&next, &all, at); });
}

void UIGarageItemInfo::HideUI() {
    Show(uiContent, false);
}

}  // namespace game
