#pragma once

#include "foundation/singletons/manual_singleton_mono.h"

namespace game {

/// The scene's register of the templates that code spawns.
class GamePrefabUtils : public ManualSingletonMono<GamePrefabUtils> {
public:
    /// The widget that holds the icons of rewards as they fly in.
    engine::Ref<engine::SceneObject> contentCollectItem;
    engine::Template itemExpCollect, itemGoldCollect, itemGemCollect, itemShardCollect;
    engine::Template itemWeeklyStarCollect, itemSkillPointCollect;
    engine::Template itemChestCollect, itemChestCollectFx;

    engine::Template unitHPBarPlayerPrefab, unitHPBarEnemyPrefab, unitAmmoBarPlayerPrefab;
    /// The number on a turret or a wall, and the one on a zombie.
    engine::Template txtDamagePrefab, txtDamagePrefabPlayer;
    engine::Template txtDamageCritPrefab, txtDamagePoisonPrefab, txtHealPrefab, txtAmmoPrefab;

    engine::Template stunFx, burnFx, poisonFx, speedBoostFx, atkSpeedBoostFx, freezeFx, healthFx;
    engine::Template explosionGreen, fx_shield_blue, arrowPrefab, turretDestroyFxPrefab;

    // The scene may set these; nothing reads them.
    engine::Template itemStarFx, smokeFxUI, bloodFx, creepAtkHitCommon;
    engine::Template appearFx, levelUpFx, fxAuraBooster;
    /// A list-view container.
    engine::Ref<engine::SceneObject> characterViewContainer;

    /// A pooled effect at the middle of `parent`, or without one at the origin. With a
    /// `deathtimer` of 0 or less it stays until its owner releases it.
    engine::Ref<engine::SceneObject> SpawnFXAutoDestroy(engine::Template effect, float deathtimer,
                                                        engine::Ref<engine::SceneObject> parent);
};

}  // namespace game
