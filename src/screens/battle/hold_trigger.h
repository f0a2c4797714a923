#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace game {

/// Tells when its widget is pressed, and when that press ends, wherever the pointer is by then.
class HoldTrigger : public engine::Component, public engine::PressHandler {
public:
    engine::Event<> OnDown;
    engine::Event<> OnUp;

private:
    void OnPointerDown(const engine::PointerData& /*pointer*/) override { OnDown(); }
    void OnPointerUp(const engine::PointerData& /*pointer*/) override { OnUp(); }
};

}  // namespace game
