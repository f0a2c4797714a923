#pragma once

#include "engine/scene/scene_object.h"
#include "foundation/singletons/manual_singleton_mono.h"

namespace game {

/// The main menu's garage tab: a card for each turret kind and each special piece, with its level,
/// its shard progress, its lock and a red dot while the player can afford its upgrade. A card opens
/// the turret's or the piece's info popup, which buys the upgrades; the garage itself changes
/// nothing. Each load reads the tables and the record afresh and reuses the cards, hiding spare
/// ones. A card is renamed after its row's template name, so that scripts can find it.
///
/// The cards carry a `UICommonComp` each. A turret card: image 0 portrait, 1 shard bar, 2 frame
/// (sprite 1 unlocked, 0 locked); text 0 name, 1 level, 2 shards; object 0 red dot, 1 lock,
/// 2 unlocked marker; button 0 opens the popup. A special piece's card: image 0 frame (sprite 1
/// unlocked, 0 locked), 1 icon; text 0 name; object 0 lock, 1 red dot, 2 unlocked marker; button 0.
class UIGarage : public ManualSingletonMono<UIGarage> {
public:
    engine::Ref<engine::SceneObject> uiContent;
    /// Child 0 of each is the card that the others copy.
    engine::Ref<engine::SceneObject> contentTurret;
    engine::Ref<engine::SceneObject> contentItems;

    /// Also when the page is shown, and whenever an info popup closes or has upgraded.
    void LoadUI();
    void LoadTurrets();
    void LoadItems();

private:
    void OnEnable() override;
};

}  // namespace game
