#pragma once

#include "engine/scene/scene_object.h"

namespace game {

struct GaragePage {
    /// A full-screen widget that carries the `UIGarage`, switched off until its tab is opened.
    engine::SceneObject& page;
};

/// Adds the main menu's garage tab, with the info popups of its turrets and its special pieces.
GaragePage AddGaragePage();

}  // namespace game
