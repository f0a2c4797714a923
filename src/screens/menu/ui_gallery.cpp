/*
 * Fills the gallery with one row for each zombie, its frame and cover set by whether the player
 * record lists that zombie's prefab as notified. Opening and closing the screen also hide and show
 * the menu bar.
 */
#include "screens/menu/ui_gallery.h"

#include "foundation/lists/game_load_component_utils.h"
#include "foundation/sprites/sprite_resource_manager.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/game_data_manager.h"
#include "screens/menu/profile_rules.h"
#include "screens/menu/ui_menu_buttons.h"
#include "screens/menu/ui_new_zombie_popup.h"

namespace game {

using namespace engine;

namespace {

enum Picture { Frame = 0, Portrait = 1 };

}  // namespace

void UIGallery::LoadUI() {
    if (uiContent) uiContent->SetActive(true);
    LoadZombies();
    if (const auto bar = UIMenuButtons::Instance()) bar->HideButton();
}

void UIGallery::HideUI() {
    if (uiContent) uiContent->SetActive(false);
    if (const auto bar = UIMenuButtons::Instance()) bar->ShowButton();
}

void UIGallery::LoadZombies() {
    if (!contentZombies) return;
    const auto& notified = GameDataManager::PlayerMe().Data.KeyActivity.notifiedZombies;
    const auto zombies = GalleryZombies(GameConfigManager::ConfigEnemy(), notified);
    const auto sprites = SpriteResourceManager::Instance();
    GameLoadComponentUtils::LoadCommon(zombies, *contentZombies, [&](int i, UICommonComp& row) {
        const ConfigEnemyRecord* zombie = zombies[static_cast<size_t>(i)];
        const bool met = notified.contains(zombie->prefab);
        // Without the sprite manager the row keeps the portrait it had.
        if (sprites) row.listImg.at(Portrait)->sprite = sprites->GetIconCommon(zombie->avatar);
        if (const auto& cover = row.listGameObject.at(0)) cover->SetActive(!met);
        row.listImg.at(Frame)->sprite = row.listSprites.at(met ? 1 : 0);
        Button& button = *row.listButton.at(0);
        // Without this, a second load would leave the earlier handler on a row that is used again,
        // and one tap would run both.
        button.OnClick.Clear();
        // The list is captured by value, so the address given to the popup is that of the
        // handler's copy; the local vector ends with LoadZombies.
        button.OnClick.Add(this, [zombies, zombie, i] {
            if (const auto popup = UINewZombiePopup::Instance())
                popup->LoadUI(zombie, &zombies, i, {});
        });
    });
}

}  // namespace game
