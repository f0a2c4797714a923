#pragma once

#include "content/theme/buttons.h"

namespace game::theme {

/// A brass window under a title ribbon, in the middle of a dimmed screen.
struct Dialog {
    /// Fills the parent. Switch this on and off.
    engine::SceneObject& root;
    engine::Image& dimmer;
    /// Holds the contents, and is what an opening animation scales. The ribbon covers its top 90
    /// units and the rim 24 on the other sides.
    engine::SceneObject& panel;
    engine::Label& title;
};

struct Popup : Dialog {
    engine::Button& close;
};

/// It starts switched on. Up to 960 x 1600 fits every screen.
Dialog AddDialog(Parent parent, std::string name, engine::Vec2 size, std::string title);
/// A dialog with a close button, "BtnClose", for its screen to wire.
Popup AddPopup(Parent parent, std::string name, engine::Vec2 size, std::string title);

/// Switches `root` off whenever `button` is clicked, for a popup that no screen closes.
void CloseOnClick(engine::Button& button, engine::SceneObject& root);

}  // namespace game::theme
