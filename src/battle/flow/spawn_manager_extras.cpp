#include "battle/flow/game_prefab_utils.h"
#include "battle/flow/spawn_manager.h"
#include "engine/tween/tweens.h"
#include "foundation/helpers/game_utils.h"
#include "foundation/pool/object_pool_manager.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/constants/game_sounds.h"

namespace game {

using namespace engine;

namespace {

constexpr float BurstSeconds = 0.5f;
constexpr float SecondsBetweenIcons = 0.05f;
constexpr float IconSpread = 0.5f;
constexpr float ChestScale = 0.75f;
constexpr float ChestFxSeconds = 2;

}  // namespace

Ref<Unit> SpawnManager::GetMainHero() {
    return GetActiveHeroList().empty() ? Ref<Unit>{} : GetActiveHeroList().front();
}

Vec2 SpawnManager::GetRandomPointOnCircle(float centerX, float centerY, float radius) {
    return GameUtils::GetRandomPointOnCircle({centerX, centerY, 0}, radius);
}

void SpawnManager::EarnPlayerExp(int amount) {
    if (const Ref<Unit> hero = GetMainHero()) hero->OnGetExp(amount);
}

void SpawnManager::SpawnTextDamagePoison(Ref<Unit> target, std::int64_t damage) {
    SpawnTextDamage(target, std::to_string(damage), false, true, false);
}

void SpawnManager::SpawnTextHeal(Ref<Unit> target, std::int64_t healHP) {
    SpawnTextDamage(target, std::to_string(healHP), false, false, true);
}

void SpawnManager::SpawnCollectItem(Template icon, Widget start, Widget target,
                                    std::function<void()> onComplete, float endScale,
                                    float radius) {
    if (!start || !target) return;
    const Widget item = ObjectPoolManager::Spawn(icon, start->Position(), NoRotation,
                                                 *GamePrefabUtils::Instance()->contentCollectItem);
    if (!item) return;
    item->SetLocalScale(0);
    const Vec3 scattered = GameUtils::GetRandomPointOnCircle(start->Position(), radius);
    Sequence(*this)
        .Append(TweenScale(*item, endScale, BurstSeconds))
        .Join(TweenMove(*item, scattered, BurstSeconds).Eased(Ease::OutBack))
        .Append(TweenMove(*item, target->Position(), timeCollectGold).Eased(Ease::InBack))
        .OnComplete([this, item, target, onComplete] {
            ObjectPoolManager::Unspawn(item);
            targetPunch.Kill();
            if (target) target->SetLocalScale(1);
            if (onComplete) onComplete();
            if (target) targetPunch = TweenPunchScale(*target, {0.5f, 0.5f, 0}, 0.2f);
        });
}

void SpawnManager::SpawnCollectGold(Widget start, Widget target, std::function<void()> onComplete,
                                    float endScale, float radius) {
    SpawnCollectItem(GamePrefabUtils::Instance()->itemGoldCollect, start, target, onComplete,
                     endScale, radius);
}

void SpawnManager::LaunchIcons(Template icon, int value, Widget start, Widget target, int count,
                               std::function<void(int)> onArrival) {
    const auto reportShare = [=] {
        if (onArrival) onArrival(value / count);
    };
    for (int i = 0; i < count; ++i) {
        DelayedCall(*this, SecondsBetweenIcons * i, [=, this] {
            SpawnCollectItem(icon, start, target, reportShare, 1, IconSpread);
        }).InRealTime();
    }
}

void SpawnManager::SpawnCollectGoldMainMenu(int value, Widget start, Widget target, int count,
                                            std::function<void(int)> onArrival) {
    PlaySfx(GameSFX::COLLECT_COIN_2);
    LaunchIcons(GamePrefabUtils::Instance()->itemGoldCollect, value, start, target, count,
                onArrival);
}

void SpawnManager::SpawnCollectExpCircle(int value, Widget start, Widget target, int count,
                                         std::function<void(int)> onArrival) {
    LaunchIcons(GamePrefabUtils::Instance()->itemExpCollect, value, start, target, count,
                onArrival);
}

void SpawnManager::SpawnItemChest(Widget start, Widget target, std::function<void()> onComplete) {
    if (!start) return;
    const GamePrefabUtils& prefabs = *GamePrefabUtils::Instance();
    SpawnCollectItem(prefabs.itemChestCollect, start, target, onComplete, ChestScale, 0);
    ObjectPoolManager::Spawn(prefabs.itemChestCollectFx, start->Position(), NoRotation,
                             *contentItems, ChestFxSeconds);
}

}  // namespace game
