#pragma once

#include "content/theme/basics.h"

/// What shows a number, a heading or a state. Texts and icons are sized to the widget's height.
namespace game::theme {

/// A text on a plate of its own.
struct Sign {
    engine::Image& plate;
    engine::Label& label;
};

struct Counter : Sign {
    engine::Image& icon;
};

struct Bar {
    engine::Image& track;
    /// Set its `fillAmount`. It is full at first.
    engine::Image& fill;
};

struct LabelledBar : Bar {
    engine::Label& label;
};

/// Pale gold on a navy pill.
Sign AddPill(Parent parent, std::string name, Place place, std::string text);
/// The same with square shoulders, as for a card's level.
Sign AddTag(Parent parent, std::string name, Place place, std::string text);
/// In a brass rim, as for the wave.
Sign AddPlaque(Parent parent, std::string name, Place place, std::string text);
/// The red title ribbon, best 136 high. Its tails take about its height on each side.
Sign AddRibbon(Parent parent, std::string name, Place place, std::string text);
/// A plaque on a thin brass pipe as wide as `place`, which is best 88 high.
Sign AddSectionHead(Parent parent, std::string name, Place place, std::string text);
/// A pill with an icon over its left end.
Counter AddCounter(Parent parent, std::string name, Place place, std::string_view icon,
                   std::string text = {});

Bar AddBar(Parent parent, std::string name, Place place, Hue hue);
LabelledBar AddLabelledBar(Parent parent, std::string name, Place place, Hue hue,
                           std::string text = {});
/// An icon over the left end of a bar or a pill.
engine::Image& AddEndIcon(Parent strip, std::string_view icon);

/// The call for attention, on the parent's top right corner.
engine::SceneObject& AddRedDot(Parent parent);

}  // namespace game::theme
