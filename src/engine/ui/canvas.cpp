/*
 * Keeps the enabled canvases in one list, puts them in drawing order and fits the outermost ones
 * to the screen. A canvas is in the list from `OnEnable` to `OnDisable`, but listens for resizes
 * from `OnCreate` to `OnDestroy`. Drawing walks its widgets with a painter that skips the
 * invisible ones and hands the others to the batch.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/screen.h"
#include "engine/render/batch.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget_walk.h"

namespace engine {
namespace {

ActiveList<Canvas> activeCanvases;

int CanvasesAbove(const SceneObject& object) {
    int count = 0;
    for (auto above = object.Parent(); above; above = above->Parent()) {
        if (above->Get<Canvas>()) ++count;
    }
    return count;
}

void FillScreen(SceneObject& object) {
    RectTransform& rect = object.GetOrAdd<RectTransform>();
    rect.SetSize(Screen::Size());
    // The position is that of the pivot: on a 1920 by 1080 screen a pivot of 0.5, 0.5 goes to 960,
    // 540, which puts the lower corner at the origin.
    object.SetPosition({Screen::Size() * rect.Pivot(), 0});
}

/// Adds each graphic that it visits to a batch.
class WidgetPainter final : public WidgetVisitor {
public:
    explicit WidgetPainter(Batch& batch) : batch(batch) {}

    void Visit(const Graphic& graphic, const WidgetContext& context) override {
        if (context.tint.a <= 0) return;
        // Starts unclipped, as `Draw` leaves the batch before the walk, so the batch hears only of
        // changes.
        if (std::exchange(clip, context.clip) != context.clip) batch.SetClip(clip);
        Guarded(&graphic, "Draw", [&] { graphic.Draw(batch, context.tint); });
    }

private:
    Batch& batch;
    std::optional<Rect> clip;
};

}  // namespace

std::vector<Ref<Canvas>> Canvas::Active() {
    std::vector<Ref<Canvas>> canvases;
    activeCanvases.ForEach([&](Canvas& canvas) { canvases.push_back(canvas); });
    // Stable, so that equal pairs keep the list's order. Order 0 at depth 1 comes after order 0 at
    // depth 0, but before order 1 at depth 0.
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) {
        return std::pair{canvas->sortOrder, CanvasesAbove(canvas->Object())};
    });
    return canvases;
}

void Canvas::Draw(Batch& batch) const {
    WidgetPainter painter(batch);
    batch.SetClip(std::nullopt);
    WalkWidgets(*this, painter);
    batch.SetClip(std::nullopt);
}

void Canvas::OnCreate() {
    Screen::OnResized().Add(this, &Canvas::FitToScreen);
}

void Canvas::OnEnable() {
    activeCanvases.Add(*this, place);
    FitToScreen();
}

void Canvas::OnDisable() {
    activeCanvases.Remove(place);
}

void Canvas::OnDestroy() {
    Screen::OnResized().RemoveAll(this);
}

void Canvas::FitToScreen() {
    // An inner canvas keeps the rectangle it was given.
    if (CanvasesAbove(Object()) == 0) FillScreen(Object());
}

SceneObject& CreateCanvas(std::string name, int sortOrder) {
    SceneObject& object = CreateObject(std::move(name));
    FillScreen(object);
    object.Add<Canvas>(sortOrder);
    return object;
}

SceneObject& AddWidget(SceneObject& parent, std::string name, Vec2 size) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.Add<RectTransform>().SetSizeDelta(size);
    return object;
}

}  // namespace engine
