#pragma once

#include "engine/ui/control.h"

namespace engine {

/// Of the toggles under its object at most one is on, and a click does not switch that one off.
class ToggleGroup : public Component {};

/// A control that a click switches on or off.
class Toggle : public Control, public ClickHandler {
public:
    /// Active while it is on. May be empty.
    Ref<SceneObject> checkmark;
    /// Raised by every change, the code's too. In a group, the one that goes off is heard first.
    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

private:
    void OnStart() override { ShowState(); }
    void OnPointerClick(const PointerData& pointer) override;
    void ShowState();
    std::vector<Ref<Toggle>> RivalsThatAreOn() const;

    bool isOn = false;
};

}  // namespace engine
