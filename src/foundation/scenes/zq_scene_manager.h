#pragma once

#include <utility>

#include "foundation/scenes/scene_name.h"
#include "foundation/singletons/singleton.h"

namespace game {

/// How the screens change scenes. The names are those of `SceneName`.
class ZQSceneManager : public Singleton<ZQSceneManager> {
public:
    /// Replaces the open scene once this frame's callbacks are done.
    static void LoadLevel(std::string_view name) { engine::LoadScene(name); }
    /// The open scene stays until the returned load completes.
    static std::shared_ptr<engine::SceneLoad> LoadLevelAsync(std::string_view name) {
        return engine::LoadSceneInBackground(name);
    }

    // Nothing calls the rest.

    static bool IsCurrentScene(std::string_view name) { return engine::ActiveSceneName() == name; }
    static void ReloadCurrentScene() { LoadLevel(engine::ActiveSceneName()); }
    void Init() {
        if (!std::exchange(isInitialized, true)) engine::OnSceneLoaded().Add(nullptr, [] {});
    }

private:
    bool isInitialized = false;
};

}  // namespace game
