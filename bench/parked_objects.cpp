#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/physics/agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/runtime.h"
#include "engine/scene/world.h"

namespace {

class Spinner : public engine::Component {
    void OnUpdate() override { Object().RotateBy({0, 1, 0}); }
};

/// What a pooled zombie or bubble carries: something for each system that runs in a frame.
void AddParked() {
    engine::SceneObject& object = engine::CreateObject("Parked");
    object.Add<engine::CapsuleCollider>();
    object.Add<engine::SphereCollider>().isTrigger = true;
    object.Add<engine::Body>().SetVelocity({0, 0, 1});
    object.Add<engine::Agent>().SetDestination({0, 0, 10});
    object.Add<engine::Animator>();
    object.Add<Spinner>();
    object.AddChild("Part").Add<Spinner>();
    object.SetActive(false);
}

/// A frame with that many inactive objects, which must cost as much as one without.
void ParkedObjects(benchmark::State& state) {
    engine::Runtime runtime({.seed = 1});
    for (int i = 0; i < state.range(0); ++i) AddParked();
    runtime.Step(1.0f / 60);
    for (auto _ : state) runtime.Step(1.0f / 60);
}
BENCHMARK(ParkedObjects)->Name("Engine/Parked")->Arg(0)->Arg(5000);

}  // namespace
