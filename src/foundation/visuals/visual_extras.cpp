#include "foundation/visuals/visual_extras.h"

#include "engine/scene/rect_transform.h"

namespace game {

void AspectScaler::DoScale() {
    const engine::Vec2 size = Object().Rect().Size();
    const bool wider = referenceResolution.x * size.y < size.x * referenceResolution.y;
    matchWidthOrHeight = wider ? 1 : 0;
}

void AspectScaler::OnCreate() {
    if (runOnAwake) DoScale();
}

void AspectScaler::OnStart() {
    if (!runOnAwake) DoScale();
}

}  // namespace game
