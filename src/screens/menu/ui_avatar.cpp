/*
 * Fills the avatar list from the config table and handles a tap on a row. A fill binds each row to
 * its table index, and the tap finds the row again by that same index, so rows and records must
 * stay in the same order. The selected index outlives a refill, while the level behind the locks
 * is read anew each time.
 */
#include "screens/menu/ui_avatar.h"

#include "foundation/events/game_event_publisher.h"
#include "foundation/lists/game_load_component_utils.h"
#include "foundation/sprites/sprite_resource_manager.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/game_data_manager.h"
#include "screens/kit/ui_floating_text.h"
#include "screens/menu/profile_rules.h"

namespace game {

namespace {

enum Part { Lock = 0, Selected = 1 };

void ShowPart(const UICommonComp& row, int part, bool shown) {
    if (const auto& object = row.listGameObject.at(part)) object->SetActive(shown);
}

}  // namespace

void UIAvatar::LoadUI() {
    if (!contentAvatar) return;
    const ClientDataPlayer& player = GameDataManager::PlayerMe();
    const int level = player.Statistic.Level;
    const auto sprites = SpriteResourceManager::Instance();
    const auto& avatars = GameConfigManager::ConfigAvatar().Records();
    GameLoadComponentUtils::LoadCommon(avatars, *contentAvatar, [&](int i, UICommonComp& row) {
        const ConfigAvatarRecord& avatar = avatars[static_cast<size_t>(i)];
        if (sprites) row.listImg.at(0)->sprite = sprites->GetIconCommon(avatar.avt_name);
        // The required level itself is enough: for lv_required 5, level 4 shows the lock and level
        // 5 does not.
        ShowPart(row, Lock, level < avatar.lv_required);
        engine::Button& button = *row.listButton.at(0);
        // LoadUI runs on every enable, so a reused row would otherwise gather one more handler per
        // fill.
        button.OnClick.Clear();
        button.OnClick.Add(this, [this, i, &avatar, level] { OnAvatarTapped(i, avatar, level); });
        // Decided before the mark below is drawn, so the first fill already marks the right row.
        if (currentIdSelected == -1 && avatar.avt_name == player.Profile.avatar)
            currentIdSelected = i;
        ShowPart(row, Selected, i == currentIdSelected);
    });
}

void UIAvatar::OnAvatarTapped(int index, const ConfigAvatarRecord& avatar, int level) {
    if (const auto refusal = AvatarRefusal(level, avatar)) return ShowToast(*refusal);
    currentIdSelected = index;
    for (const auto& item : contentAvatar->Children()) {
        if (!item->ActiveSelf()) continue;
        if (const auto row = item->Get<UICommonComp>()) ShowPart(*row, Selected, false);
    }
    ClientDataPlayer& player = GameDataManager::PlayerMe();
    player.Profile.avatar = avatar.avt_name;
    player.SaveData();
    GameEventPublisher::OnChangedAvatar(avatar.avt_name);
    const auto tapped = contentAvatar->Child(index).Get<UICommonComp>();
    if (tapped) ShowPart(*tapped, Selected, true);
}

}  // namespace game
