// The operations of the spawner that nothing in the game calls yet.

#include "battle/flow/game_prefab_utils.h"
#include "battle/flow/spawn_manager.h"
#include "foundation/helpers/game_utils.h"
#include "foundation/pool/object_pool_manager.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/constants/game_sounds.h"

namespace game {

using namespace engine;

namespace {

// Passed as the radius of the circle on which each collected icon picks its scatter point.
constexpr float IconSpread = 0.5f;
constexpr float ChestScale = 0.75f;
constexpr float ChestFxSeconds = 2;

}  // namespace

// Gives a null reference while no hero is active, so callers test the result before using it.
Ref<Unit> SpawnManager::GetMainHero() {
    return GetActiveHeroList().empty() ? Ref<Unit>{} : GetActiveHeroList().front();
}

Vec2 SpawnManager::GetRandomPointOnCircle(float centerX, float centerY, float radius) {
    return GameUtils::GetRandomPointOnCircle({centerX, centerY, 0}, radius);
}

// Without an active hero the amount is dropped, not kept for later.
void SpawnManager::EarnPlayerExp(int amount) {
    if (const Ref<Unit> hero = GetMainHero()) hero->OnGetExp(amount);
}

// The three flags are crit, poison and heal, in that order; they also select the overload that
// takes finished text.
void SpawnManager::SpawnTextDamagePoison(Ref<Unit> target, std::int64_t damage) {
    SpawnTextDamage(target, std::to_string(damage), false, true, false);
}

void SpawnManager::SpawnTextHeal(Ref<Unit> target, std::int64_t healHP) {
    SpawnTextDamage(target, std::to_string(healHP), false, false, true);
}

void SpawnManager::SpawnCollectItem(Template icon, Widget start, Widget target,
                                    std::function<void()> onComplete, float endScale,
                                    float radius) {
    // The flights hold their own copy of this time, so it is refreshed before each launch to pick
    // up a changed setting.
    flights.timeCollectGold = timeCollectGold;
    flights.Fly(icon, start, target, std::move(onComplete), endScale, radius);
}

void SpawnManager::SpawnCollectGold(Widget start, Widget target, std::function<void()> onComplete,
                                    float endScale, float radius) {
    SpawnCollectItem(GamePrefabUtils::Instance()->itemGoldCollect, start, target, onComplete,
                     endScale, radius);
}

void SpawnManager::SpawnCollectGoldMainMenu(int value, Widget start, Widget target, int count,
                                            std::function<void(int)> onArrival) {
    // Played once for the whole batch, not per icon.
    PlaySfx(GameSFX::COLLECT_COIN_2);
    flights.timeCollectGold = timeCollectGold;
    // The value is split by integer division: 100 over 8 icons makes each arrival report 12.
    flights.FlyMany(GamePrefabUtils::Instance()->itemGoldCollect, value, start, target, count,
                    onArrival, IconSpread);
}

void SpawnManager::SpawnCollectExpCircle(int value, Widget start, Widget target, int count,
                                         std::function<void(int)> onArrival) {
    flights.timeCollectGold = timeCollectGold;
    flights.FlyMany(GamePrefabUtils::Instance()->itemExpCollect, value, start, target, count,
                    onArrival, IconSpread);
}

// Only `start` is tested here, because its position is read below for the effect. With a null
// `target` the flight does nothing and `onComplete` is not called, while the effect still plays.
void SpawnManager::SpawnItemChest(Widget start, Widget target, std::function<void()> onComplete) {
    if (!start) return;
    const GamePrefabUtils& prefabs = *GamePrefabUtils::Instance();
    SpawnCollectItem(prefabs.itemChestCollect, start, target, onComplete, ChestScale, 0);
    ObjectPoolManager::Spawn(prefabs.itemChestCollectFx, start->Position(), NoRotation,
                             *contentItems, ChestFxSeconds);
}

}  // namespace game
