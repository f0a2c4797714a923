#pragma once

#include <string>
#include <vector>

#include "engine/scene/rect_transform.h"

namespace engine {

class Batch;

/// One layer of widgets. A root canvas fills the screen, so the world positions inside it are
/// screen units. A canvas inside another lifts its subtree to its own sort order and out of any
/// clipping; the groups above it still count.
class Canvas : public Component {
public:
    explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

    /// Higher lies on top. Among equals, inner ones do, and then those enabled later.
    int sortOrder;

    /// Those that are enabled on active objects, in drawing order.
    static std::vector<Ref<Canvas>> Active();

    /// Adds its widgets, without those of the canvases inside it. Leaves the batch unclipped.
    void Draw(Batch& batch) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FitToScreen();

    ListPlace place;
};

/// A new root object with a canvas. It fills the screen at once, also while a scene is being built.
SceneObject& CreateCanvas(std::string name, int sortOrder = 0);

/// A new child with a rectangle of that size, in the middle of its parent.
SceneObject& AddWidget(SceneObject& parent, std::string name, Vec2 size = Vec2{100});

}  // namespace engine
