#pragma once

#include "engine/scene/scene_object.h"

namespace game {

struct CampaignPage {
    /// A full-screen widget that carries the `UICampaign`. The backdrop and the picture of the
    /// diorama follow it wherever it is put.
    engine::SceneObject& page;
};

/// Adds the main menu's home tab, with the camera and the light of its diorama and the popup that
/// offers an unfinished battle.
CampaignPage AddCampaignPage();

}  // namespace game
