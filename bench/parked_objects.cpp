#include <benchmark/benchmark.h>

#include "engine/runtime.h"
#include "engine/scene/world.h"

namespace {

class Spinner : public engine::Component {
    void OnUpdate() override { Object().RotateBy({0, 1, 0}); }
};

/// A frame with that many inactive objects, which must cost as much as one without.
void ParkedObjects(benchmark::State& state) {
    engine::Runtime runtime({.seed = 1});
    for (int i = 0; i < state.range(0); ++i) {
        engine::SceneObject& object = engine::CreateObject("Parked");
        object.Add<Spinner>();
        object.SetActive(false);
    }
    for (auto _ : state) runtime.Step(1.0f / 60);
}
BENCHMARK(ParkedObjects)->Name("Engine/Parked")->Arg(0)->Arg(5000);

}  // namespace
