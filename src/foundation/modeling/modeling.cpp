#include "foundation/modeling/modeling.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "foundation/helpers/zq_game_object_utils.h"

namespace game::Modeling {

using engine::Ref;
using engine::SceneObject;

void GotoBeach(SceneObject& transform) {
    transform.SetPosition(engine::Vec3{-999});
}

void ResetTransfrom(SceneObject& transform) {
    transform.SetLocalPosition(engine::Vec3{0});
    transform.SetLocalScale(1);
    transform.SetActive(true);
}

Ref<SceneObject> LoadPrefab(engine::Template asset) {
    if (!asset) {
        engine::LogError("Cannot load prefab ");
        return {};
    }
    try {
        return engine::Instantiate(*asset);
    } catch (const std::exception& error) {
        engine::LogError("Cannot load prefab with error {}", error.what());
        return {};
    }
}

Ref<SceneObject> LoadPrefab(const std::string& path, const std::string& tag,
                            Ref<SceneObject> parent) {
    return LoadGameObject(path, engine::Vec3{1}, tag, parent);
}

Ref<SceneObject> LoadGameObject(const std::string& path, engine::Vec3 localScale,
                                engine::Quat localRotation, const std::string& tag,
                                Ref<SceneObject> parent) {
    const Ref<SceneObject> copy =
        ZQGameObjectUtils::LoadGameObject(parent, engine::LoadTemplate(path), true);
    if (!copy) return {};
    copy->SetLocalPosition(engine::Vec3{0});
    copy->SetLocalScale(localScale);
    copy->SetLocalRotation(localRotation);
    copy->tag = tag;
    return copy;
}

Ref<SceneObject> LoadGameObject(const std::string& path, engine::Vec3 localScale,
                                const std::string& tag, Ref<SceneObject> parent) {
    return LoadGameObject(path, localScale, engine::NoRotation, tag, parent);
}

std::shared_ptr<engine::ResourceLoad> LoadAsyncPrefab(
    const std::string& path, std::function<void(Ref<SceneObject>)> callback) {
    auto load = engine::LoadResourceInBackground(path);
    load->AddCompleted([callback = std::move(callback)](engine::ResourceLoad& done) {
        const Ref<SceneObject> copy = LoadPrefab(done.Asset());
        if (callback) callback(copy);
    });
    return load;
}

}  // namespace game::Modeling
