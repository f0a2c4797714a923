#pragma once

#include "engine/scene/scene_object.h"

namespace game {

struct GaragePage {
    /// A full-screen widget that carries the `UIGarage`, switched off until its tab is opened.
    engine::SceneObject& page;
};

/// Adds the main menu's garage tab, with the info popups of its turrets and its special pieces.
GaragePage AddGaragePage();

class UIGarageItemInfo;

/// The popup that describes the special pipes, which the game itself does not open. It starts
/// hidden, and `OpenBonusPipes` shows it on the first of them.
UIGarageItemInfo& AddBonusPipeInfo();
void OpenBonusPipes(UIGarageItemInfo& popup);

}  // namespace game
