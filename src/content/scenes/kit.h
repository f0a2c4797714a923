#pragma once

#include <string>

#include "content/theme/place.h"

namespace game {

class GamePrefabUtils;
class UICommonComp;
class UISpawnCollectItem;

/// The feedback that the screens of any scene may ask for.
void AddToast();
void AddRewardPopup();
/// Also gives `prefabs` the icons and their canvas. The counters are the caller's to set.
UISpawnCollectItem& AddFlyIns(GamePrefabUtils& prefabs);

void RegisterFlyInTemplates();

/// A reward in a slot, as the screens that pay list them: image 0 is its icon, text 0 its amount.
UICommonComp& AddRewardItem(theme::Parent parent, std::string name, engine::Vec2 size);

}  // namespace game
