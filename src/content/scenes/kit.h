#pragma once

namespace game {

class GamePrefabUtils;
class UISpawnCollectItem;

/// The feedback that the screens of any scene may ask for.
void AddToast();
void AddRewardPopup();
/// Also gives `prefabs` the icons and their canvas. The counters are the caller's to set.
UISpawnCollectItem& AddFlyIns(GamePrefabUtils& prefabs);

void RegisterFlyInTemplates();

}  // namespace game
