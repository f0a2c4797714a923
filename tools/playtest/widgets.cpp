/*
 * Lists what the screen shows by copying each visible widget of the engine into a plain Widget.
 * The copies hold no reference to the scene, so they stay readable after it changes but do not
 * follow it.
 */
#include "playtest/widgets.h"

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_walk.h"

namespace playtest {
namespace {

Widget Describe(const engine::SceneObject& object, engine::Rect rect) {
    Widget widget{.name = object.name, .path = object.Path(), .rect = rect};
    // A disabled label counts as no label, so `text` stays empty.
    if (const auto label = object.Get<engine::Label>(); label && label->Enabled()) {
        widget.text = label->Text();
    }
    if (const auto image = object.Get<engine::Image>(); image && image->Enabled()) {
        // An image without a sprite still reports its fill.
        if (image->sprite) widget.sprite = image->sprite->name;
        widget.fill = glm::clamp(image->fillAmount, 0.0f, 1.0f);
    }
    if (const auto control = object.Get<engine::Control>()) {
        // Asks about the centre of the part that shows, which is where Driver::Tap presses.
        widget.pressable = control->WouldOperateAt(rect.Center());
    }
    return widget;
}

}  // namespace

std::vector<Widget> ListWidgets() {
    std::vector<Widget> widgets;
    for (const engine::VisibleWidget& visible : engine::VisibleWidgets()) {
        widgets.push_back(Describe(*visible.object, visible.rect));
    }
    return widgets;
}

}  // namespace playtest
