/*
 * Stacks a dimmer, a window and its title ribbon under one root, so that switching the root hides
 * them all. AddPopup adds a close button but no handler; CloseOnClick can supply one, given that
 * button and the dialog's root.
 */
#include "content/theme/popups.h"

#include <algorithm>

#include "content/theme/readouts.h"

namespace game::theme {

Dialog AddDialog(Parent parent, std::string name, engine::Vec2 size, std::string title) {
    engine::SceneObject& root = AddGroup(parent, std::move(name));
    engine::Image& dimmer = AddDimmer(root);
    engine::Image& panel = AddPanel(root, "Panel", Centered(size.x, size.y), Surface::Window);
    panel.takesPointer = true;
    // A dialog 800 wide gets a ribbon of 650, and from 910 on it stays at 760.
    const float ribbonWidth = std::min(size.x - 150, 760.0f);
    const Sign ribbon =
        AddRibbon(panel, "Title", TopCenter(-46, ribbonWidth, 124), std::move(title));
    return {root, dimmer, panel.Object(), ribbon.label};
}

Popup AddPopup(Parent parent, std::string name, engine::Vec2 size, std::string title) {
    const Dialog dialog = AddDialog(parent, std::move(name), size, std::move(title));
    // As a child of the panel the button scales along with it. It sticks out 22 units to the right
    // and 26 above.
    return {dialog, AddIconButton(dialog.panel, "BtnClose", AtRight(-22, -26, 88, 88), Hue::Red,
                                  "icon_close")
                        .button};
}

void CloseOnClick(engine::Button& button, engine::SceneObject& root) {
    // The handler keeps a reference to `root`, so it must not run once `root` is gone.
    button.OnClick.Add(&root, [&root] { root.SetActive(false); });
}

}  // namespace game::theme
