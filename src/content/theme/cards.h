#pragma once

#include "content/theme/basics.h"

namespace game::theme {

/// A collectable: a picture in a lit window, its name, and a darker foot. Best 246 x 336.
struct Card {
    engine::Image& body;
    engine::Image& window;
    engine::Image& picture;
    engine::Label& title;
    /// Empty, for a bar or a line of text.
    engine::SceneObject& foot;
};

/// A picture in a slot with an amount over its lower edge, as for a reward.
struct ItemSlot {
    engine::Image& slot;
    engine::Image& icon;
    engine::Label& amount;
};

Card AddCard(Parent parent, std::string name, Place place, Hue hue, std::string_view picture = {},
             std::string title = {});
/// A veil with a padlock over the whole parent, such as a card's window.
engine::SceneObject& AddLock(Parent parent);
ItemSlot AddItemSlot(Parent parent, std::string name, Place place, std::string_view icon = {},
                     std::string amount = {});

}  // namespace game::theme
