/*
 * Builds the basic pieces of the interface: pictures, icons, texts, panels and a few composed
 * surfaces. Most go through AddPicture, which makes a group at the given place and puts an image
 * on it; the others then adjust that image or hang more pictures under it. The returned reference
 * lets a caller go on changing the piece.
 */
#include "content/theme/basics.h"

#include <array>
#include <memory>

#include "engine/ui/rect_clip.h"

namespace game::theme {

using engine::Color;
using engine::Image;

Image& AddPicture(Parent parent, std::string name, Place place, std::string_view sprite,
                  Color tint) {
    // An empty name gives a null sprite, which the dimmer uses for a plain tinted area.
    const engine::Sprite* found = sprite.empty() ? nullptr : engine::LoadSprite(sprite);
    return AddGroup(parent, std::move(name), place).Add<Image>(found, tint);
}

Image& AddIcon(Parent parent, std::string name, Place place, std::string_view sprite) {
    Image& icon = AddPicture(parent, std::move(name), place, sprite);
    icon.preserveAspect = true;
    return icon;
}

Image& AddStrip(Parent parent, std::string name, Place place, std::string_view sprite, Color tint) {
    Image& strip = AddPicture(parent, std::move(name), place, sprite, tint);
    // A sprite 80 high in a place 40 high gets a border scale of 0.5. Without a sprite there is no
    // height to divide by, so the scale is left alone.
    if (strip.sprite) strip.borderScale = strip.Object().Rect().Size().y / strip.sprite->size.y;
    return strip;
}

engine::Label& AddText(Parent parent, std::string name, Place place, std::string text,
                       const TextLook& look) {
    auto& label =
        AddGroup(parent, std::move(name), place).Add<engine::Label>(std::move(text), look.style);
    label.color = look.color;
    return label;
}

Image& Greyed(Image& image) {
    // One material is shared by the greyed images, so changing it would change them together.
    static const auto grey =
        std::make_shared<engine::Material>(engine::Material{.shading = engine::Shading::Grayscale});
    image.material = grey;
    return image;
}

Image& AddPanel(Parent parent, std::string name, Place place, Surface surface) {
    // Indexed by Surface, so the order must match the enum: Window is 7 and gives "popup". A
    // surface without an entry makes `at` throw.
    static constexpr std::array Sprites{"panel",        "panel_dark", "panel_cream", "slot",
                                        "slot_lit",     "plaque",     "frame",       "popup",
                                        "frame_avatar", "band_top",   "band_bottom"};
    return AddPicture(parent, std::move(name), place, Sprites.at(static_cast<size_t>(surface)));
}

Image& AddBackdrop(Parent parent, Place place) {
    Image& wall = AddPicture(parent, "Backdrop", place, "backdrop");
    wall.takesPointer = true;
    // The gears hang over the edges and are cut off here.
    wall.Object().Add<engine::RectClip>();
    for (const Place& gear : {AtRight(-130, 70, 380, 380), LeftCenter(-140, 340, 340),
                              AtBottomRight(-120, 20, 400, 400)}) {
        AddPicture(wall, "Gear", gear, "gear", palette::Watermark);
    }
    return wall;
}

Image& AddSky(Parent parent, Place place) {
    Image& sky = AddPicture(parent, "Sky", place, "backdrop_sky");
    // Cuts off the rays, which are 2200 across and may be larger than the place.
    sky.Object().Add<engine::RectClip>();
    AddPicture(sky, "Rays", Centered(2200, 2200), "rays", palette::White.WithAlpha(0.2f));
    AddPicture(sky, "Sun", Centered(1120, 1120), "glow", palette::Sunlight.WithAlpha(0.6f));
    for (const Place& cloud : {Centered(216, 100, -370, -190), Centered(168, 78, 380, -130),
                               Centered(144, 68, 440, 150)}) {
        AddPicture(sky, "Cloud", cloud, "cloud", palette::White.WithAlpha(0.47f));
    }
    return sky;
}

Image& AddDimmer(Parent parent) {
    Image& dimmer = AddPicture(parent, "Dimmer", Stretched(), {}, palette::Dim);
    dimmer.takesPointer = true;
    return dimmer;
}

engine::SceneObject& AddRail(Parent parent, Place place) {
    constexpr int Clamps = 5;
    engine::SceneObject& rail = AddGroup(parent, "Rail", place);
    AddPicture(rail, "Pipe", Stretched(0, 0, 0, -11), "rail_thick");
    for (int i = 0; i < Clamps; ++i) {
        // Spreads the clamps evenly from 5% to 95% of the rail's width: 0.05, 0.275, 0.5, 0.725
        // and 0.95. The 1.0f keeps the division from being done in integers, which would put the
        // first four at 0.05.
        const engine::Vec2 anchor{glm::mix(0.05f, 0.95f, i / (Clamps - 1.0f)), 0.5f};
        AddPicture(rail, "Clamp", {anchor, anchor, {0, 0}, {34, 48}}, "rail_clamp");
    }
    return rail;
}

}  // namespace game::theme
