#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace game {

struct ConfigAvatarRecord;
class UICommonComp;

/// The avatar picker: every avatar of the table, those above the player's account level locked.
/// Choosing one stores it in the profile and announces it, so that the top bar and the settings
/// follow. An avatar row holds image 0 the picture, object 0 the lock, object 1 the selected mark
/// and button 0 the row.
class UIAvatar : public engine::Component {
public:
    engine::Ref<engine::SceneObject> contentAvatar;
    /// The table index of the selected row; -1 until the profile's avatar is found among them.
    int currentIdSelected = -1;

    /// Fills the list. It runs whenever the picker is shown.
    void LoadUI();

private:
    void OnEnable() override { LoadUI(); }
    void OnAvatarTapped(int index, const ConfigAvatarRecord& avatar, int level);
};

}  // namespace game
