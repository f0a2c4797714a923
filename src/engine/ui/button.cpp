/*
 * Passes a click on to listeners only while the control is operable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(const PointerData& /*pointer*/) {
    if (IsOperable()) OnClick.RaiseGuarded("OnClick");
}

}  // namespace engine
