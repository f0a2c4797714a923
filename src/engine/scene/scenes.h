#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

/// Scenes by name. One is open at a time; loading one destroys every object of the last, but for
/// those that are kept. A scene is built whole and wired first. Then come `OnCreate` and `OnEnable`
/// in build order, the scene-loaded notice, and `OnStart` in the same order.
namespace engine {

struct SceneDefinition {
    std::string name;
    std::function<void()> build;
    /// Paths of templates that a background load prepares, one each frame.
    std::vector<std::string> templates;
};

void RegisterScene(SceneDefinition scene);
/// In the order of their registration.
std::vector<std::string> SceneNames();
/// Empty before the first load.
const std::string& ActiveSceneName();

/// Raised with the scene's name.
Event<const std::string&>& OnSceneLoaded();

/// Inside a frame, the scene changes after that frame's callbacks, and the last request wins.
/// An unknown name is reported as a failure and changes nothing.
void LoadScene(std::string_view name);

/// A load in the background. The open scene goes on until the new one is activated.
class SceneLoad {
public:
    /// While false, the load waits at a progress of 0.9.
    bool allowActivation = true;
    /// Raised once the new scene is in, after the scene-loaded notice.
    Event<> OnCompleted;

    /// 0 to 0.9 while it prepares, 1 when it is done.
    float Progress() const { return progress; }
    bool IsDone() const { return progress >= 1; }

private:
    friend class SceneLoader;
    float progress = 0;
};

/// Never null. A later load of either kind replaces this one, which then never completes.
std::shared_ptr<SceneLoad> LoadSceneInBackground(std::string_view name);

/// For the frame loop.
class SceneLoader {
public:
    static void BeginFrame();
    /// Advances the background load and makes the change that is due.
    static void EndFrame();
    static void Reset();

private:
    /// True when the requested scene may be activated.
    static bool Prepare();
    static void Change();
};

}  // namespace engine
