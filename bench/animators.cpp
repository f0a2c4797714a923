/*
 * Times a runtime step in which many copies of one figure play the same looping clip. The figure
 * is assembled once as a template, with its clip and a one-state controller, and the copies are
 * instantiated from it before the timed loop starts, so the loop holds nothing but the step.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/runtime.h"
#include "engine/scene/world.h"

namespace {

constexpr const char* Walk = R"(
clip Walk 0.8 loop
    Body  position  0: 0         0.25: 0 0.05 0  0.5: 0  0.75: 0 0.05 0
    Body  rotation  0: 0 0 4     0.5: 0 0 -4
    Head  rotation  0: 0 0 -6    0.5: 0 0 6
    Jaw   rotation  0: 0         0.5: 20 0 0
    ArmL  rotation  0: -10 0 0   0.5: 10 0 0
    ArmR  rotation  0: 10 0 0    0.5: -10 0 0
    LegL  rotation  0: 30 0 0    0.5: -30 0 0
    LegR  rotation  0: -30 0 0   0.5: 30 0 0
end)";

/// A frame with that many walking figures of seven parts.
void Animators(benchmark::State& state) {
    engine::Runtime runtime({.seed = 1});
    engine::SceneObject& figure = engine::CreateTemplate("Figure");
    engine::SceneObject& body = figure.AddChild("Body");
    for (const char* part : {"Head", "Jaw", "ArmL", "ArmR", "LegL", "LegR"}) body.AddChild(part);
    auto& animator = figure.Add<engine::Animator>();
    animator.AddClip(engine::ParseClip(Walk, "Walk"));
    animator.SetController(engine::ParseController("float Speed\nstate Go Walk pace Speed", "Go"));
    for (int i = 0; i < state.range(0); ++i) {
        // Speeds rise by 0.001 per copy, from 1 for the first to 1.999 for the thousandth, so the
        // copies do not move in lockstep.
        engine::Instantiate(figure).Get<engine::Animator>()->SetFloat("Speed", 1 + 0.001f * i);
    }
    for (auto _ : state) runtime.Step(1.0f / 60);
}
BENCHMARK(Animators)->Name("Engine/Animators")->Arg(1000);

}  // namespace
