#pragma once

#include "content/theme/basics.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

/// The controls that hold a value. Each is best 88 high: all of its place takes the pointer, though
/// a switch and a slider look slimmer.
namespace game::theme {

/// A switch, off at first. Best 140 wide.
engine::Toggle& AddToggle(Parent parent, std::string name, Place place);
engine::Slider& AddSlider(Parent parent, std::string name, Place place, Hue hue = Hue::Gold);
engine::InputField& AddInputField(Parent parent, std::string name, Place place,
                                  std::string placeholder);

}  // namespace game::theme
