/*
 * Turns pointer positions into a value within 0..1, and shows each new value on the fill and the
 * handle before listeners hear of it.
 */
#include "engine/ui/slider.h"

namespace engine {

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) OnValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Clamp01(newValue);
    ShowValue();
}

void Slider::MoveTo(Vec2 screenPoint) {
    if (!IsOperable()) return;
    // The handle's anchors are fractions of its parent, so the pointer is measured there: 50 along
    // a width of 200 gives 0.25.
    const SceneObject& track = handle ? *handle->Object().Parent() : Object();
    const Rect travel = track.Rect().LocalRect();
    SetValue(InverseLerp(travel.min.x, travel.Max().x, track.ToLocal({screenPoint, 0}).x));
}

void Slider::ShowValue() {
    if (fill) fill->fillAmount = value;
    if (handle) handle->SetAnchors({value, handle->AnchorMin().y}, {value, handle->AnchorMax().y});
}

}  // namespace engine
