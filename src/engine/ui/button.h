#pragma once

#include "engine/ui/control.h"

namespace engine {

/// A control that is clicked.
class Button : public Control, public ClickHandler {
public:
    Event<> OnClick;

private:
    void OnPointerClick(const PointerData& pointer) override;
};

}  // namespace engine
