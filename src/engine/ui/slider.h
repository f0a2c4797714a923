#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace engine {

/// A value within 0..1, from left to right, that follows the pointer. One that is not interactable
/// serves as a progress bar.
class Slider : public Control, public PressHandler, public DragHandler {
public:
    /// Its fill amount shows the value. May be empty.
    Ref<Image> fill;
    /// Travels the width of its parent, by its anchors. May be empty.
    Ref<RectTransform> handle;
    /// Raised by every change, the code's too.
    Event<float> OnValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

private:
    void OnStart() override { ShowValue(); }
    void OnPointerDown(const PointerData& pointer) override { MoveTo(pointer.position); }
    void OnDrag(const PointerData& pointer) override { MoveTo(pointer.position); }
    void MoveTo(Vec2 screenPoint);
    void ShowValue();

    float value = 0;
};

}  // namespace engine
