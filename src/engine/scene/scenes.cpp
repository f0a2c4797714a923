/*
 * Holds the registered scenes and at most one pending request, which a later request replaces. The
 * frame loop brackets its callbacks with `BeginFrame` and `EndFrame`, and the change of scene
 * happens only in the latter. A background request first goes through `Prepare` over several
 * frames; one without a background load is due at once.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/lightmaps.h"
#include "engine/scene/templates.h"
#include "engine/scene/world_internal.h"

namespace engine {
namespace {

constexpr float PreparedProgress = 0.9f;

struct Request {
    // A copy, so registering the name again does not alter a load that is under way.
    SceneDefinition scene;
    /// Null for a load at once.
    std::shared_ptr<SceneLoad> background;
    size_t templatesPrepared = 0;
};

std::vector<SceneDefinition> scenes;
std::string activeScene;
std::optional<Request> request;
/// Inside a frame or a scene change, where callbacks may be on the stack.
bool busy = false;

bool Ask(std::string_view name, std::shared_ptr<SceneLoad> background) {
    const auto scene = std::ranges::find(scenes, name, &SceneDefinition::name);
    if (scene == scenes.end()) {
        ReportFailure("There is no scene \"{}\"", name);
        return false;
    }
    request = Request{*scene, std::move(background)};
    return true;
}

}  // namespace

void RegisterScene(SceneDefinition scene) {
    // A scene registered again replaces the old one and moves to the end of the order.
    std::erase_if(scenes, [&](const SceneDefinition& other) { return other.name == scene.name; });
    scenes.push_back(std::move(scene));
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const SceneDefinition& scene : scenes) names.push_back(scene.name);
    return names;
}

const std::string& ActiveSceneName() {
    return activeScene;
}

Event<const std::string&>& OnSceneLoaded() {
    static Event<const std::string&> event;
    return event;
}

void LoadScene(std::string_view name) {
    // Outside a frame, the pair below makes the change before this returns. Inside one, the
    // request waits for `EndFrame`.
    if (!Ask(name, nullptr) || busy) return;
    SceneLoader::BeginFrame();
    SceneLoader::EndFrame();
}

std::shared_ptr<SceneLoad> LoadSceneInBackground(std::string_view name) {
    auto load = std::make_shared<SceneLoad>();
    Ask(name, load);
    return load;
}

void SceneLoader::BeginFrame() {
    busy = true;
}

void SceneLoader::EndFrame() {
    if (request && Prepare()) Change();
    // Cleared only after the change, so that a `LoadScene` from its callbacks leaves a request
    // instead of starting a change within a change.
    busy = false;
}

bool SceneLoader::Prepare() {
    SceneLoad* load = request->background.get();
    if (!load) return true;
    if (load->progress == PreparedProgress) return load->allowActivation;
    const std::vector<std::string>& paths = request->scene.templates;
    size_t& done = request->templatesPrepared;
    if (done < paths.size()) LoadTemplate(paths[done++]);
    // Three templates give 0.3, 0.6 and 0.9, and the scene may change at the fourth call. With no
    // templates the first test holds, so nothing is divided by zero.
    load->progress =
        done == paths.size() ? PreparedProgress : PreparedProgress * done / paths.size();
    return false;
}

void SceneLoader::Change() {
    // Emptied first, so that a request made by a callback during the change survives for the next
    // `EndFrame`.
    const Request change = *std::exchange(request, std::nullopt);
    detail::World::DestroyScene();
    LightmapSettings::Reset();
    activeScene = change.scene.name;
    detail::World::BuildThenWake(change.scene.build);
    OnSceneLoaded().RaiseGuarded("the scene-loaded notice", activeScene);
    if (change.background) {
        // Set before the event, so that its listeners find `IsDone()` true.
        change.background->progress = 1;
        change.background->OnCompleted.RaiseGuarded("the end of a scene load");
    }
    detail::World::RunStarts();
    detail::World::DestroyWhatIsDue();
}

void SceneLoader::Reset() {
    scenes.clear();
    activeScene.clear();
    request.reset();
    OnSceneLoaded().Clear();
    busy = false;
}

}  // namespace engine
