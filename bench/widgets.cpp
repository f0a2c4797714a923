#include <benchmark/benchmark.h>

#include "engine/render/batch.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

/// Fills a batch from a canvas with that many images shown, and that many parked.
void BatchWidgets(benchmark::State& state) {
    engine::Runtime runtime({.seed = 1});
    engine::SceneObject& canvas = engine::CreateCanvas("Canvas");
    for (int i = 0; i < state.range(0) + state.range(1); ++i) {
        engine::SceneObject& widget = engine::AddWidget(canvas, "Bubble");
        widget.Add<engine::Image>();
        widget.SetActive(i < state.range(0));
    }
    engine::Batch batch;
    for (auto _ : state) {
        batch.Clear();
        canvas.Get<engine::Canvas>()->Draw(batch);
    }
}
BENCHMARK(BatchWidgets)->Name("Widgets/Batch")->Args({1000, 0})->Args({0, 5000});

}  // namespace
