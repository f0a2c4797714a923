/*
 * Credits a battle's experience and gems to the account, then lists what was paid. LoadUI takes
 * the amounts from the battle manager, or 0 without one, and CreditLevelUp changes and saves the
 * player before any item is drawn.
 */
#include "screens/battle/ui_reward.h"

#include "battle/flow/game_battle_manager.h"
#include "engine/core/text.h"
#include "foundation/helpers/saturating.h"
#include "foundation/lists/game_load_component_utils.h"
#include "foundation/scenes/zq_scene_manager.h"
#include "foundation/sprites/sprite_resource_manager.h"
#include "game_data/config/config_account_level.h"
#include "game_data/config/config_sprite_resource.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/game_data_manager.h"

namespace game {

using namespace engine;

namespace {
constexpr int BaseGemBonus = 5;
}

// Pays for as many levels as the experience covers and keeps the rest. If two levels need 100 and
// 150, a player with 30 who earns 250 has 280, goes up twice and keeps 30. A level without a
// record ends the loop, and its experience stays. Sums stop at the limit of int instead of
// overflowing.
std::vector<CustomItemReward> CreditLevelUp(ClientDataPlayer& player, int exp, int gems) {
    PlayerStatistics& progress = player.Statistic;
    progress.Exp = SaturatingAdd(progress.Exp, exp);
    int bonus = BaseGemBonus;
    const ConfigAccountLevel& levels = GameConfigManager::ConfigAccountLevel();
    // A level that needs no experience would never let go.
    for (const ConfigAccountLevelRecord* level = levels.GetRecordByLevel(progress.Level);
         level && level->exp > 0 && progress.Exp >= level->exp;
         level = levels.GetRecordByLevel(progress.Level)) {
        progress.Exp -= level->exp;
        progress.Level = SaturatingAdd(progress.Level, 1);
        bonus = SaturatingAdd(bonus, level->gemReward);
    }
    // The gems returned include the base bonus and the level rewards, while the experience
    // returned is the amount earned, not what is left after the level-ups.
    const int paid = SaturatingAdd(bonus, gems);
    player.Currency.SetGem(SaturatingAdd(player.Currency.Gem(), paid));
    player.SaveData();
    return {{"GE", paid}, {"Exp", exp}};
}

void UIReward::LoadUI() {
    uiContent->SetActive(true);
    const auto battle = GameBattleManager::Instance();
    const int exp = battle ? battle->expReward : 0;
    const int gems = battle ? battle->gem : 0;
    const std::vector<CustomItemReward> shown =
        CreditLevelUp(GameDataManager::PlayerMe(), exp, gems);

    const auto sprites = SpriteResourceManager::Instance();
    GameLoadComponentUtils::LoadCommon(shown, *contentReward, [&](int i, UICommonComp& item) {
        const ConfigSpriteResource& icons = GameConfigManager::ConfigSpriteResource();
        std::string icon = icons.GetIconById(shown[i].itemId);
        // The table spells the experience "EXP", and an empty name would show a blank square.
        if (icon.empty()) icon = icons.GetIconById(ToUpper(shown[i].itemId));
        if (sprites) item.listImg.at(0)->sprite = sprites->GetIconCommon(icon);
        item.listText.at(0)->SetText(std::to_string(shown[i].quantity));
    });
}

void UIReward::OnClickQuitBattle() {
    ZQSceneManager::LoadLevel(SceneName::Main_Menu);
}

}  // namespace game
