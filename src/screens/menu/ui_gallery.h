#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace game {

/// The zombie gallery: every zombie kind but the bosses, those already met in battle first, the
/// others under a cover. A tap opens the zombie's card, from which the player steps through the
/// same list. The tab bar hides while it is open. A row holds image 0 the frame (sprite 1 for a
/// zombie met, sprite 0 otherwise), image 1 the picture, object 0 the cover and button 0 the row.
class UIGallery : public engine::Component {
public:
    engine::Ref<engine::SceneObject> uiContent;
    engine::Ref<engine::SceneObject> contentZombies;

    void LoadUI();
    void HideUI();
    void LoadZombies();
};

}  // namespace game
