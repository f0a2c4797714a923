/*
 * Builds signs, counters and bars whose text and icons are sized from the height of the plate they
 * lie on. Most signs make a plate and pass it to Inscribe, which adds the text; AddLabelledBar
 * does the same with a bar's track. Heights are read once, while building, so the plate must have
 * its final size by then.
 */
#include "content/theme/readouts.h"

#include <algorithm>

namespace game::theme {

using engine::Image;

namespace {

float HeightOf(Parent widget) {
    return widget.object.Rect().Size().y;
}

/// The text's size and its margin on both sides are fractions of the plate's height.
Sign Inscribe(Image& plate, std::string text, const TextLook& look, float size, float margin,
              float lift = 0) {
    const float height = HeightOf(plate);
    // A bottom margin of twice `lift` moves the text's centre up by `lift`: 3 leaves 6 units below
    // and raises it by 3.
    const Place place = Stretched(height * margin, 0, height * margin, 2 * lift);
    return {plate, AddText(plate, "Text", place, std::move(text), look.Sized(height * size))};
}

}  // namespace

Sign AddPill(Parent parent, std::string name, Place place, std::string text) {
    // A pill 50 high has text of size 27 and side margins of 17.5.
    return Inscribe(AddStrip(parent, std::move(name), place, "pill"), std::move(text), text::Accent,
                    0.54f, 0.35f);
}

Sign AddTag(Parent parent, std::string name, Place place, std::string text) {
    return Inscribe(AddPicture(parent, std::move(name), place, "tag"), std::move(text),
                    text::Accent, 0.57f, 0.18f);
}

Sign AddPlaque(Parent parent, std::string name, Place place, std::string text) {
    return Inscribe(AddPanel(parent, std::move(name), place, Surface::Plaque), std::move(text),
                    text::Heading, 0.48f, 0.28f, 3);
}

Sign AddRibbon(Parent parent, std::string name, Place place, std::string text) {
    Image& ribbon = AddStrip(parent, std::move(name), place, "ribbon");
    // The lift grows with the sprite's border scale. The wide margins keep the text off the
    // ribbon's ends: at a height of 124 they are about 114 each.
    return Inscribe(ribbon, std::move(text), text::Title, 0.47f, 0.92f, 8 * ribbon.borderScale);
}

Sign AddSectionHead(Parent parent, std::string name, Place place, std::string text) {
    engine::SceneObject& head = AddGroup(parent, std::move(name), place);
    AddStrip(head, "Pipe", AcrossMiddle(24), "rail");
    AddPicture(head, "Clamp", LeftCenter(30, 25, 39), "rail_clamp");
    AddPicture(head, "Clamp", RightCenter(30, 25, 39), "rail_clamp");
    // Added last, so that it covers the middle of the pipe. The returned sign refers to this
    // plaque, not to the head around it.
    return AddPlaque(head, "Plaque", Centered(426, HeightOf(head), 0, 2), std::move(text));
}

Counter AddCounter(Parent parent, std::string name, Place place, std::string_view icon,
                   std::string text) {
    Image& pill = AddStrip(parent, std::move(name), place, "pill");
    const float height = HeightOf(pill);
    return {{pill, AddText(pill, "Text", Stretched(height * 0.8f, 0, height * 0.3f, 0),
                           std::move(text), text::Counter.Sized(height * 0.6f))},
            AddEndIcon(pill, icon)};
}

Bar AddBar(Parent parent, std::string name, Place place, Hue hue) {
    Image& track = AddStrip(parent, std::move(name), place, "bar");
    // A track 40 high has the full rim of 5.5, one 20 high has 3.6, so a thin bar still shows some
    // fill.
    const float rim = std::min(5.5f, HeightOf(track) * 0.18f);
    return {track, AddStrip(track, "Fill", Stretched(rim), SpriteName("fill", hue))};
}

LabelledBar AddLabelledBar(Parent parent, std::string name, Place place, Hue hue,
                           std::string text) {
    const Bar bar = AddBar(parent, std::move(name), place, hue);
    // The text is a child of the track, added after the fill, so it lies over the fill and does
    // not depend on its length.
    return {bar, Inscribe(bar.track, std::move(text), text::Body, 0.62f, 0.5f).label};
}

Image& AddEndIcon(Parent strip, std::string_view icon) {
    // On a strip 50 high the icon is 62.5 wide. It begins 20 units left of the strip and ends 42.5
    // inside it.
    const float side = HeightOf(strip) * 1.25f;
    return AddIcon(strip, "Icon", LeftCenter(-side * 0.32f, side, side), icon);
}

engine::SceneObject& AddRedDot(Parent parent) {
    // The dot sticks out 14 units to the right and 16 above, which the padding of 16 in the
    // scrolling lists just covers.
    return AddIcon(parent, "RedDot", AtRight(-14, -16, 48, 48), "red_dot").Object();
}

}  // namespace game::theme
