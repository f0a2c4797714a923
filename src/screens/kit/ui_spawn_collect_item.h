#pragma once

#include "battle/flow/game_prefab_utils.h"
#include "battle/overlays/icon_flights.h"

namespace game {

/// Sprays the icons of a reward, which fly to its counter. They are only a show: crediting the
/// reward is up to the caller.
class UISpawnCollectItem : public ManualSingletonMono<UISpawnCollectItem> {
public:
    using Widget = IconFlights::Widget;
    /// Hears each icon's share of the value as it arrives.
    using OnShare = std::function<void(int)>;

    Widget goldRectTransform, gemRectTransform, skillPointRectTransform;
    Widget shardsRectTransform, expRectTransform, weeklyStarRectTransform;
    /// A start in the middle of the screen.
    Widget EmptyCenterRectTransform;
    IconFlights flights{{0.25f, 0.25f, 0.25f}, 0.25f, 5};

    void SpawnCollectItem(engine::Template icon, Widget from, Widget target,
                          std::function<void()> onMoveCompleted, float endScale, float radius) {
        flights.Fly(icon, from, target, std::move(onMoveCompleted), endScale, radius);
    }

    void SpawnCollectGold(int value, Widget from, Widget target, int count, OnShare done = {}) {
        Spray(&GamePrefabUtils::itemGoldCollect, value, from, target, count, done);
    }
    void SpawnCollectGem(int value, Widget from, Widget target, int count, OnShare done = {}) {
        Spray(&GamePrefabUtils::itemGemCollect, value, from, target, count, done);
    }
    void SpawnCollectShard(int value, Widget from, Widget target, int count, OnShare done = {}) {
        Spray(&GamePrefabUtils::itemShardCollect, value, from, target, count, done);
    }
    void SpawnCollectSkillPoint(int value, Widget from, Widget target, int count,
                                OnShare done = {}) {
        Spray(&GamePrefabUtils::itemSkillPointCollect, value, from, target, count, done);
    }
    void SpawnCollectExp(int value, Widget from, Widget target, int count, OnShare done = {}) {
        Spray(&GamePrefabUtils::itemExpCollect, value, from, target, count, done);
    }
    void SpawnCollectWeeklyStar(int value, Widget from, Widget target, int count,
                                OnShare done = {}) {
        Spray(&GamePrefabUtils::itemWeeklyStarCollect, value, from, target, count, done);
    }

private:
    void Spray(engine::Template GamePrefabUtils::*icon, int value, Widget from, Widget target,
               int count, OnShare done);
};

}  // namespace game
