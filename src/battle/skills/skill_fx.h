#pragma once

#include "battle/flow/game_prefab_utils.h"

namespace game {

/// A pooled copy of one of the scene's visuals; empty when the scene has none.
inline engine::Ref<engine::SceneObject> SpawnSkillFx(engine::Template GamePrefabUtils::*visual,
                                                     float seconds,
                                                     engine::Ref<engine::SceneObject> parent) {
    const auto prefabs = GamePrefabUtils::Instance();
    return prefabs ? prefabs->SpawnFXAutoDestroy((*prefabs).*visual, seconds, parent) : nullptr;
}

/// The same for one that stands alone.
inline void ShowSkillFx(engine::Template GamePrefabUtils::*visual, float seconds,
                        engine::Vec3 position, float scale) {
    const auto copy = SpawnSkillFx(visual, seconds, {});
    if (!copy) return;
    copy->SetPosition(position);
    copy->SetLocalScale(scale);
}

}  // namespace game
