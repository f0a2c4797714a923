#include <benchmark/benchmark.h>

#include "content/content.h"
#include "engine/core/input_source.h"
#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;

constexpr float FrameLength = 1.0f / 60;

/// One frame of the layout scene while its list or grid of 100,000 entries glides: every frame
/// binds the views of the entries that come into sight.
void ScrollRecyclingSample(benchmark::State& state) {
    InputQueue input;
    Runtime runtime({.seed = 1, .input = &input});
    game::RegisterContent();
    LoadScene("scene_edit_ui");
    runtime.Step(FrameLength);
    const bool grid = state.range(0) != 0;
    for (const Ref<SceneObject>& root : RootObjects()) {
        if (const Ref<SceneObject> found = root->FindDescendant(grid ? "GridSample" : "ListSample"))
            found->SetActive(true);
    }
    runtime.Step(FrameLength);
    const Vec2 middle = FindObject("Viewport")->Rect().WorldRect().Center();
    input.Push(PointerEvent{PointerEvent::Kind::Move, middle});
    runtime.Step(FrameLength);
    for (auto _ : state) {
        input.Push(WheelEvent{-3});
        runtime.Step(FrameLength);
    }
    state.SetLabel(grid ? "grid" : "list");
    if (FailureCount() > 0) state.SkipWithError("the scene counted failures");
}

}  // namespace

BENCHMARK(ScrollRecyclingSample)
    ->Name("Lists/Scroll")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
