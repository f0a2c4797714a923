#include <string>

#include <benchmark/benchmark.h>

#include "content/content.h"
#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "foundation/scenes/scene_name.h"

namespace {

using namespace engine;

constexpr float FrameLength = 1.0f / 60;
const std::string Scenes[] = {std::string(game::SceneName::Login),
                              std::string(game::SceneName::Main_Menu),
                              std::string(game::SceneName::Battle)};

/// What a scene change costs beyond its animation: building the scene, waking it and its first
/// frame. A cold load also builds every template that the scene uses, as the first visit does.
void LoadOneScene(benchmark::State& state) {
    Runtime runtime({.seed = 1});
    const std::string& scene = Scenes[state.range(0)];
    const bool cold = state.range(1) != 0;
    game::RegisterContent();
    for (auto _ : state) {
        state.PauseTiming();
        LoadScene("scene_edit_ui");
        if (cold) {
            detail::ForgetTemplates();
            game::RegisterContent();
        }
        state.ResumeTiming();
        LoadScene(scene);
        runtime.Step(FrameLength);
    }
    state.SetLabel(scene + (cold ? " cold" : " warm"));
    if (FailureCount() > 0) state.SkipWithError("the scene counted failures");
}

}  // namespace

BENCHMARK(LoadOneScene)
    ->Name("Scenes/Load")
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
