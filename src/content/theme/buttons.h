#pragma once

#include "content/theme/basics.h"
#include "engine/ui/button.h"

/// Buttons. Their texts and icons are sized to the button, which should be 88 units or more.
namespace game::theme {

struct BlankButton {
    engine::Button& button;
    /// The coloured body. Put what the button shows under it, so that it moves with a press.
    engine::Image& body;
};

struct TextButton : BlankButton {
    engine::Label& caption;
};

struct IconButton : BlankButton {
    engine::Image& icon;
};

struct IconTextButton : TextButton {
    engine::Image& icon;
};

struct PriceButton : TextButton {
    engine::Label& price;
    engine::Image& currency;
};

/// A button that shows nothing by itself: a card or a tab to be pressed.
struct Pressable {
    engine::Button& button;
    /// Moves with a press.
    engine::SceneObject& face;
};

Pressable AddPressable(Parent parent, std::string name, Place place);
BlankButton AddBlankButton(Parent parent, std::string name, Place place, Hue hue);
TextButton AddButton(Parent parent, std::string name, Place place, Hue hue, std::string caption);
IconButton AddIconButton(Parent parent, std::string name, Place place, Hue hue,
                         std::string_view icon);
/// The icon stands left of the caption.
IconTextButton AddIconTextButton(Parent parent, std::string name, Place place, Hue hue,
                                 std::string_view icon, std::string caption);
/// A slate square with the caption over its lower edge, as beside the menu's diorama.
IconTextButton AddShortcut(Parent parent, std::string name, Place place, std::string_view icon,
                           std::string caption);
/// The price stands right of the caption on a long button, and under it on any other.
PriceButton AddPriceButton(Parent parent, std::string name, Place place, Hue hue,
                           std::string caption, std::string_view currency, std::string price = {});

}  // namespace game::theme
