#include "foundation/modeling/zp_modeling.h"

namespace game::ZP_Modeling::ZPModeling {

using engine::Ref;
using engine::ResourceLoad;
using engine::SceneObject;

std::shared_ptr<ResourceLoad> LoadAsyncObject(const std::string& path,
                                              std::function<void()> callback) {
    return AddCallBack(engine::LoadResourceInBackground(path),
                       [callback = std::move(callback)](ResourceLoad&) {
                           if (callback) callback();
                       });
}

std::shared_ptr<ResourceLoad> LoadAsyncObject(const std::string& path,
                                              std::function<void(Ref<SceneObject>)> callback) {
    return AddCallBack(engine::LoadResourceInBackground(path),
                       [callback = std::move(callback)](ResourceLoad& done) {
                           const engine::Template asset = done.Asset();
                           const Ref<SceneObject> copy =
                               asset ? Ref<SceneObject>(engine::Instantiate(*asset)) : nullptr;
                           if (callback) callback(copy);
                       });
}

std::shared_ptr<ResourceLoad> LoadAsyncObject(const std::string& path, engine::Quat /*rotation*/,
                                              const std::string& tag, Ref<SceneObject> parent) {
    return LoadAsyncObject(path, std::function<void(Ref<SceneObject>)>{}, tag, parent);
}

std::shared_ptr<ResourceLoad> LoadAsyncObject(const std::string& path,
                                              std::function<void(Ref<SceneObject>)> callback,
                                              const std::string& tag, Ref<SceneObject> parent) {
    return AddCallBack(engine::LoadResourceInBackground(path),
                       [path, callback = std::move(callback), tag, parent](ResourceLoad&) {
                           const Ref<SceneObject> placed = Modeling::LoadPrefab(path, tag, parent);
                           if (callback) callback(placed);
                       });
}

std::shared_ptr<ResourceLoad> AddCallBack(std::shared_ptr<ResourceLoad> load,
                                          std::function<void(ResourceLoad&)> callback) {
    load->AddCompleted(std::move(callback));
    return load;
}

}  // namespace game::ZP_Modeling::ZPModeling
