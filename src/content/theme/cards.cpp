/*
 * Composes cards, locks and item slots from pictures and labels, where a later sibling lies over
 * an earlier one. A card's spacing is fixed, but a lock and a slot take sizes from a height read
 * while building, so that height must be final by then.
 */
#include "content/theme/cards.h"

#include <algorithm>

namespace game::theme {

Card AddCard(Parent parent, std::string name, Place place, Hue hue, std::string_view picture,
             std::string title) {
    auto& body = AddPicture(parent, std::move(name), place, SpriteName("card", hue));
    // A card of 246 x 336 gets a window of 220 x 210. The 113 units below it are for the title and
    // the foot.
    auto& window =
        AddPicture(body, "Window", Stretched(13, 13, 13, 113), SpriteName("card_glow", hue));
    AddPicture(window, "Shadow", AcrossBottom(6, 40, 26), "glow", palette::Shade);
    return {body, window, AddIcon(window, "Picture", Stretched(8), picture),
            AddText(body, "Title", AcrossBottom(68, 46, 12), std::move(title)),
            AddGroup(body, "Foot", AcrossBottom(21, 39, 16))};
}

engine::SceneObject& AddLock(Parent parent) {
    auto& veil = AddPicture(parent, "Lock", Stretched(), "rounded", palette::Veil);
    // A parent 210 high gets the full 92, one 100 high gets 60.
    const float side = std::min(92.0f, veil.Object().Rect().Size().y * 0.6f);
    AddIcon(veil, "Padlock", Centered(side, side), "icon_lock");
    return veil.Object();
}

ItemSlot AddItemSlot(Parent parent, std::string name, Place place, std::string_view icon,
                     std::string amount) {
    auto& slot = AddPanel(parent, std::move(name), place, Surface::Slot);
    // At a height of 100, the icon has margins of 14 and the amount has a size of 26.
    const float height = slot.Object().Rect().Size().y;
    return {slot, AddIcon(slot, "Icon", Stretched(height * 0.14f), icon),
            AddText(slot, "Amount", AcrossBottom(0, height * 0.36f, 8), std::move(amount),
                    text::Body.Sized(height * 0.26f).Right())};
}

}  // namespace game::theme
