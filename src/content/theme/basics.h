#pragma once

#include "content/theme/place.h"
#include "content/theme/text_look.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// Pictures, texts and the surfaces that they stand on. Sprites go by their file names in
/// assets/Sprites.
namespace game::theme {

/// Stretched over its place, or nine-sliced. The white sprites ("rounded", "outline", "circle",
/// "ring", "glow", "rays", "fade", "gear", "cloud") are made to be tinted.
engine::Image& AddPicture(Parent parent, std::string name, Place place, std::string_view sprite,
                          engine::Color tint = palette::White);
/// Keeps its shape. With an empty `sprite`, it waits for code to give it one.
engine::Image& AddIcon(Parent parent, std::string name, Place place, std::string_view sprite);
/// For a sprite that is only sliced sideways ("pill", "bar", "capsule", "ribbon", "rail", the
/// fills): its ends are scaled to the height that it has now.
engine::Image& AddStrip(Parent parent, std::string name, Place place, std::string_view sprite,
                        engine::Color tint = palette::White);
engine::Label& AddText(Parent parent, std::string name, Place place, std::string text,
                       const TextLook& look = text::Body);
/// Draws the image in shades of grey, as for something that is not yet to be had.
engine::Image& Greyed(engine::Image& image);

enum class Surface {
    /// Slate blue: a row of a list, a box on a backdrop.
    Slate,
    /// Nearly opaque navy: over scenery, or sunk into a popup.
    Dark,
    /// For offers and speech. Goes with `text::Print`.
    Cream,
    /// An empty place for an item, and one that is taken.
    Slot,
    LitSlot,
    /// A brass rim around navy: for a line of text, for a board, and as the body of a popup.
    Plaque,
    Frame,
    Window,
    /// A brass rim around sky blue.
    Avatar,
    /// The bars along the top and the bottom of a screen, edged with brass.
    TopBand,
    BottomBand,
};

engine::Image& AddPanel(Parent parent, std::string name, Place place,
                        Surface surface = Surface::Slate);

/// The workshop's blue wall with its faint gears. Presses stop at it.
engine::Image& AddBackdrop(Parent parent, Place place = Stretched());
/// An evening sky with sun rays and clouds.
engine::Image& AddSky(Parent parent, Place place = Stretched());
/// Darkens the whole parent and keeps the pointer from what lies behind.
engine::Image& AddDimmer(Parent parent);
/// The thick brass pipe that parts a screen. `place` is the pipe itself, best 32 high.
engine::SceneObject& AddRail(Parent parent, Place place);

}  // namespace game::theme
