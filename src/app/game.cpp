/*
 * Brings the engine up on the data folder, registers the content and settles the first scene, all
 * while a `Game` is constructed. An unknown scene name therefore fails there, and the loading
 * itself waits for `OpenFirstScene`.
 */
#include "app/game.h"

#include <fmt/format.h>

#include "content/content.h"
#include "engine/platform/preference_folder.h"
#include "engine/scene/scenes.h"
#include "foundation/scenes/scene_name.h"

namespace game {
namespace {

constexpr const char* ApplicationName = "brassline";

// The options carry the address of `input`, so the queue must outlive the runtime. `Game` declares
// `input` before `runtime` and thus destroys it after.
engine::RuntimeOptions RuntimeOptionsFor(const Options& options, engine::InputSource& input,
                                         Outputs outputs) {
    const std::filesystem::path folder =
        options.dataFolder.empty() ? engine::PreferenceFolder(ApplicationName) : options.dataFolder;
    return {
        .seed = options.seed,
        .log = {.file = folder / "game.log",
                .verbose = options.verbose,
                .listener = std::move(outputs.logListener)},
        .resources = {.installName = ApplicationName},
        .clock = options.clock,
        .input = &input,
        .dataFolder = folder,
        .audio = std::move(outputs.audio),
    };
}

// Without a wish, a missing login scene gives way to the first one listed. A scene asked for by
// name has no such fallback, and an empty list throws either way.
std::string ChooseFirstScene(const std::string& wanted) {
    const std::vector<std::string> scenes = engine::SceneNames();
    const std::string name = wanted.empty() ? std::string(SceneName::Login) : wanted;
    if (std::ranges::find(scenes, name) != scenes.end()) return name;
    if (wanted.empty() && !scenes.empty()) return scenes.front();
    throw UsageError(
        fmt::format("There is no scene \"{}\"; the scenes are {}", name, fmt::join(scenes, ", ")));
}

void RequireResources() {
    if (!engine::ListResources("").empty()) return;
    throw engine::ResourceError(
        fmt::format("The game's resources are missing from {}", engine::ResourceRoot().string()));
}

}  // namespace

Game::Game(const Options& options, Outputs outputs)
    : runtime(RuntimeOptionsFor(options, input, std::move(outputs))) {
    RequireResources();
    RegisterContent();
    firstScene = ChooseFirstScene(options.scene);
}

Game::~Game() {
    // This body runs before the members are destroyed, so the runtime still exists for the line.
    engine::LogInfo("Shutting down");
}

void Game::OpenFirstScene() {
    engine::LoadScene(firstScene);
    engine::LogInfo("Started in {}", firstScene);
}

}  // namespace game
