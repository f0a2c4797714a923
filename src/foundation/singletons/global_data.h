#pragma once

#include <map>
#include <string>

#include "engine/render/camera.h"

namespace game {

/// Keeps its object, with all that is under it, for the whole process, and keeps track of the main
/// camera. A later keeper of the same name destroys its own object.
class GlobalData : public engine::Component {
public:
    static inline engine::Ref<engine::Camera> mainCamera;
    /// The application data folder.
    static inline std::string DataPath;

private:
    void OnCreate() override;
    void OnSceneLoaded();

    static inline std::map<std::string, engine::Ref<engine::SceneObject>> cache;
};

}  // namespace game
