/*
 * Switches a toggle and, within a group, turns its rivals off first; all of these states are
 * settled before the first event goes out, so listeners do not meet a half-done switch.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    std::vector<Ref<Toggle>> goingOff;
    // Gathered before the switch, since afterwards these rivals are off and no longer found.
    if (on) goingOff = RivalsThatAreOn();
    SetIsOnWithoutNotify(on);
    for (const Ref<Toggle>& rival : goingOff) {
        // A handler called earlier in the loop may have destroyed this one.
        if (rival) rival->OnValueChanged(false);
    }
    OnValueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    if (on) {
        for (const Ref<Toggle>& rival : RivalsThatAreOn()) rival->SetIsOnWithoutNotify(false);
    }
    isOn = on;
    ShowState();
}

void Toggle::OnPointerClick(const PointerData& /*pointer*/) {
    const bool heldOnByGroup = isOn && Object().GetInParents<ToggleGroup>();
    if (IsOperable() && !heldOnByGroup) SetIsOn(!isOn);
}

void Toggle::ShowState() {
    if (checkmark) checkmark->SetActive(isOn);
}

std::vector<Ref<Toggle>> Toggle::RivalsThatAreOn() const {
    const Ref<ToggleGroup> group = Object().GetInParents<ToggleGroup>();
    if (!group) return {};
    std::vector<Ref<Toggle>> rivals = group->Object().GetAllInChildren<Toggle>(Search::All);
    // A toggle whose own lookup finds another group, such as a nested one, is no rival.
    std::erase_if(rivals, [&](const Ref<Toggle>& other) {
        return other == this || !other->isOn ||
               other->Object().GetInParents<ToggleGroup>() != group;
    });
    return rivals;
}

}  // namespace engine
