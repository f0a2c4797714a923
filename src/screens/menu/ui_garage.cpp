/*
 * Fills the garage's two card lists, turrets and special pieces, from the config rows and the
 * player record. LoadUI runs when the page is enabled and again through the callback handed to
 * each info popup, so changes made there show up here. Each list picks its rows, reads the gems
 * once, then writes every card's look and binds its tap.
 */
#include "screens/menu/ui_garage.h"

#include <fmt/format.h>

#include "foundation/lists/game_load_component_utils.h"
#include "foundation/sprites/sprite_resource_manager.h"
#include "game_data/config/config_bonus_item.h"
#include "game_data/config/config_hero.h"
#include "game_data/player/game_data_manager.h"
#include "screens/kit/icons.h"
#include "screens/menu/garage_rules.h"
#include "screens/menu/ui_item_info.h"
#include "screens/menu/ui_turret_info.h"
#include "screens/menu/ui_user_info.h"

namespace game {

using namespace engine;

namespace {

ClientDataPlayer& Player() {
    return GameDataManager::PlayerMe();
}

const Sprite* AtlasSprite(std::string_view name) {
    const auto sprites = SpriteResourceManager::Instance();
    return sprites ? sprites->GetSpriteAtlasCommon(name) : nullptr;
}

/// Sprite 1 of the card for what is unlocked, sprite 0 for what is not.
void ShowFrame(UICommonComp& card, int image, bool unlocked) {
    card.listImg.at(image)->sprite = card.listSprites.at(unlocked ? 1 : 0);
}

/// Once the shards pay for the next level, the shard bar turns green and shows an arrow for its
/// icon. A card built without those looks keeps its bar.
void ShowShardsReady(UICommonComp& card, bool ready) {
    // The lines below reach image 3 and sprite 5, hence at least 4 images and 6 sprites. Ready
    // takes sprites 3 and 5, not ready 2 and 4.
    if (card.listImg.size() < 4 || card.listSprites.size() < 6) return;
    card.listImg.at(1)->sprite = card.listSprites.at(ready ? 3 : 2);
    card.listImg.at(3)->sprite = card.listSprites.at(ready ? 5 : 4);
}

/// Replaces only the garage's own handler: the tutorial may be listening to the same button.
void RebindButton(UICommonComp& card, const Entity& owner, std::function<void()> tapped) {
    Button& button = *card.listButton.at(0);
    // Handlers are told apart by owner. Removing the garage's own first keeps one per card,
    // however often the lists are loaded.
    button.OnClick.RemoveAll(&owner);
    button.OnClick.Add(&owner, std::move(tapped));
}

}  // namespace

void UIGarage::OnEnable() {
    LoadUI();
}

void UIGarage::LoadUI() {
    if (uiContent) uiContent->SetActive(true);
    if (UIUserInfo::IsInstanceValid()) UIUserInfo::Instance()->ShowGarageCurrency();
    LoadTurrets();
    LoadItems();
}

void UIGarage::LoadTurrets() {
    if (!contentTurret) return;
    const std::vector<const ConfigHeroRecord*> turrets = GarageTurrets();
    const int chapter = Player().Statistic.LevelMap;
    const int gems = Player().Currency.Gem();
    GameLoadComponentUtils::LoadComponents(turrets, *contentTurret, [&](int i, SceneObject& item) {
        const ConfigHeroRecord& row = *turrets[i];
        UICommonComp& card = *item.Get<UICommonComp>();
        item.name = row.prefab;
        const HeroSlotData owned = Player().Inventory.GetHeroData(row.prefab);
        // The portrait follows the tier, not the level: an avatar "a" at tier 2 asks the atlas for
        // "a_lv2".
        card.listImg.at(0)->sprite = AtlasSprite(fmt::format("{0}_lv{1}", row.avatar, owned.tier));
        card.listText.at(0)->SetText(TurretCardName(row.name));
        card.listText.at(1)->SetText(std::to_string(owned.level));

        // Reaching the chapter is enough: with an unlock chapter of 3, LevelMap 2 shows the lock
        // and LevelMap 3 the unlocked marker.
        const bool unlocked = chapter >= TurretUnlockChapter(row);
        card.listGameObject.at(1)->SetActive(!unlocked);
        card.listGameObject.at(2)->SetActive(unlocked);
        ShowFrame(card, 2, unlocked);

        const ShardProgress shards = TurretShardProgress(owned);
        card.listText.at(2)->SetText(shards.text);
        card.listImg.at(1)->fillAmount = shards.fill;
        // The bar's look depends on the shards alone, while the red dot below also takes the gems
        // into account.
        ShowShardsReady(card, HasShardsForTurretLevel(owned));
        card.listGameObject.at(0)->SetActive(CanAffordTurretLevel(owned, gems));

        // The handler keeps its own copy of the list for the popup to step through, since the
        // local vector ends with this call.
        RebindButton(card, *this, [turrets, i] {
            if (const auto popup = UITurretInfo::Instance()) {
                popup->LoadUI(turrets[i], &turrets, i, [] {
                    // The garage is looked up when the callback runs, so a callback that outlives
                    // it does nothing.
                    if (const auto garage = UIGarage::Instance()) garage->LoadUI();
                });
            }
        });
    });
}

void UIGarage::LoadItems() {
    if (!contentItems) return;
    const KeySkillTree& tree = Player().Data.KeySkillTree;
    const std::vector<const ConfigBonusItemRecord*> items = GarageItems(tree);
    const int gems = Player().Currency.Gem();
    GameLoadComponentUtils::LoadComponents(items, *contentItems, [&](int i, SceneObject& item) {
        const ConfigBonusItemRecord& row = *items[i];
        UICommonComp& card = *item.Get<UICommonComp>();
        item.name = row.itemType;
        // Pieces unlock through the skill tree, not by chapter as turrets do.
        const bool unlocked = IsItemUnlocked(tree, row.itemType);
        // Object 0 is the lock and 1 the red dot here, the reverse of a turret card, so the
        // indices cannot be carried over.
        card.listGameObject.at(0)->SetActive(!unlocked);
        card.listGameObject.at(2)->SetActive(unlocked);
        ShowFrame(card, 0, unlocked);
        const int level = Player().Inventory.GetItemData(row.itemType).level;
        // A locked piece shows no dot, however many gems the player has.
        card.listGameObject.at(1)->SetActive(unlocked && CanAffordItemLevel(level, gems));
        card.listImg.at(1)->sprite = CommonIcon(row.icon);
        card.listText.at(0)->SetText(row.itemName);

        RebindButton(card, *this, [items, i] {
            if (const auto popup = UIItemInfo::Instance()) {
                popup->LoadUI(items[i], &items, i, [] {
                    if (const auto garage = UIGarage::Instance()) garage->LoadUI();
                });
            }
        });
    });
}

}  // namespace game
