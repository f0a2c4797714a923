/*
 * Builds the controls that hold a value and hands each one the parts it drives: a checkmark for
 * the toggle, a fill and a handle for the slider, coloured texts for the input field. The toggle
 * draws on a pressable face, while the slider's parts hang directly from the control.
 */
#include "content/theme/inputs.h"

#include "content/theme/pressable_face.h"
#include "content/theme/readouts.h"

namespace game::theme {

namespace {
constexpr float Knob = 68;
}

engine::Toggle& AddToggle(Parent parent, std::string name, Place place) {
    auto& toggle = AddGroup(parent, std::move(name), place).Add<engine::Toggle>();
    // The pill is 68 high and its knob 60, so 4 units stay clear above, below and at the end.
    auto& off = AddStrip(AddPressableFace(toggle), "Off", AcrossMiddle(Knob), "pill");
    AddIcon(off, "Knob", LeftCenter(4, Knob - 8, Knob - 8), "knob");
    // It hides the other knob by lying over it.
    auto& on = AddStrip(off, "On", Stretched(), "toggle_on");
    AddIcon(on, "Knob", RightCenter(4, Knob - 8, Knob - 8), "knob");
    // The switch begins off, so the "On" layer must start hidden. It fills "Off" and takes its own
    // knob along when it is shown or hidden.
    on.Object().SetActive(false);
    toggle.checkmark = on.Object();
    return toggle;
}

engine::Slider& AddSlider(Parent parent, std::string name, Place place, Hue hue) {
    auto& slider = AddGroup(parent, std::move(name), place).Add<engine::Slider>();
    slider.disabledTint = palette::DisabledTint;
    slider.fill = AddBar(slider, "Track", AcrossMiddle(40, Knob / 4), hue).fill;
    // Margins of half a knob, 34 units, keep the whole knob inside the slider as long as its
    // centre stays within "Travel".
    auto& travel = AddGroup(slider, "Travel", AcrossMiddle(Knob, Knob / 2));
    slider.handle = AddIcon(travel, "Knob", Centered(Knob, Knob), "knob").Object().Rect();
    return slider;
}

engine::InputField& AddInputField(Parent parent, std::string name, Place place,
                                  std::string placeholder) {
    constexpr TextLook Typed = text::Print.Sized(38).Left().Overflowing();
    auto& box = AddPicture(parent, std::move(name), place, "field");
    // Only the style goes in here, so the colour of each part is set afterwards.
    auto& field = engine::MakeInputField(box.Object(), std::move(placeholder), Typed.style);
    field.label->color = Typed.color;
    field.caret->color = Typed.color;
    field.placeholder->color = Typed.color.WithAlpha(0.45f);
    return field;
}

}  // namespace game::theme
