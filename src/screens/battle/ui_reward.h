#pragma once

#include <vector>

#include "foundation/singletons/manual_singleton_mono.h"
#include "game_data/player/custom_item_reward.h"

namespace game {

struct ClientDataPlayer;

/// Turns the battle's experience and gems into the account's: experience, level-ups and gems. It
/// pays each time it is opened, posts nothing and raises no level-up.
class UIReward : public ManualSingletonMono<UIReward> {
public:
    engine::Ref<engine::SceneObject> uiContent;
    /// Its children are the items: first image the icon, first text the amount.
    engine::Ref<engine::SceneObject> contentReward;

    void LoadUI();
    void OnClickQuitBattle();
};

/// Credits the experience and the gems of a battle, with 5 gems and each passed level's gems on
/// top, and saves. Returns what it shows: the gems, then the experience.
std::vector<CustomItemReward> CreditLevelUp(ClientDataPlayer& player, int exp, int gems);

}  // namespace game
