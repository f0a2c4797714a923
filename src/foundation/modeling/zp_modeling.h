#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/modeling/modeling.h"

/// Starts background loads of resources and calls back when they are in, on the main thread in a
/// later frame. Each gives its load, to which more callbacks can be added.
namespace game::ZP_Modeling::ZPModeling {

/// What a load gives as a `T`: its template for `engine::SceneObject`, its text for
/// `std::string`; null when it found no such thing.
template <class T>
const T* Loaded(const engine::ResourceLoad& load) {
    if constexpr (std::is_same_v<T, engine::SceneObject>) {
        return load.Asset().Get();
    } else {
        static_assert(std::is_same_v<T, std::string>, "templates and texts are the resources");
        return load.Text();
    }
}

template <class T>
std::shared_ptr<engine::ResourceLoad> LoadAsync(const std::string& path,
                                                std::function<void(const T*)> callback) {
    auto load = engine::LoadResourceInBackground(path);
    load->AddCompleted([callback = std::move(callback)](engine::ResourceLoad& done) {
        if (callback) callback(Loaded<T>(done));
    });
    return load;
}

std::shared_ptr<engine::ResourceLoad> LoadAsyncObject(const std::string& path,
                                                      std::function<void()> callback);
/// Hands over a copy of the template, or nothing when there is none.
std::shared_ptr<engine::ResourceLoad> LoadAsyncObject(
    const std::string& path, std::function<void(engine::Ref<engine::SceneObject>)> callback);
/// `job` gets the template and a continuation, which hands its result to `callback`.
template <class Result>
std::shared_ptr<engine::ResourceLoad> LoadAsyncObject(
    const std::string& path, std::function<void(engine::Template, std::function<void(Result)>)> job,
    std::function<void(Result)> callback) {
    auto load = engine::LoadResourceInBackground(path);
    load->AddCompleted(
        [job = std::move(job), callback = std::move(callback)](engine::ResourceLoad& done) {
            if (job)
                job(done.Asset(), [callback](Result result) {
                    if (callback) callback(std::move(result));
                });
        });
    return load;
}
/// Places the copy with `Modeling::LoadPrefab` under `parent`, with the tag; the rotation is not
/// used.
std::shared_ptr<engine::ResourceLoad> LoadAsyncObject(const std::string& path,
                                                      engine::Quat rotation, const std::string& tag,
                                                      engine::Ref<engine::SceneObject> parent);
/// The same, then hands the placed copy to `callback`.
std::shared_ptr<engine::ResourceLoad> LoadAsyncObject(
    const std::string& path, std::function<void(engine::Ref<engine::SceneObject>)> callback,
    const std::string& tag, engine::Ref<engine::SceneObject> parent);

std::shared_ptr<engine::ResourceLoad> AddCallBack(
    std::shared_ptr<engine::ResourceLoad> load,
    std::function<void(engine::ResourceLoad&)> callback);

template <class T>
engine::Ref<engine::SceneObject> LoadObject(const std::string& path,
                                            engine::Vec3 localScale = engine::Vec3{1},
                                            engine::Quat localRotation = engine::NoRotation,
                                            engine::Vec3 localPosition = engine::Vec3{0},
                                            engine::Ref<engine::SceneObject> parent = {},
                                            const std::string& tag = {}) {
    return Modeling::LoadObject<T>(path, localScale, localRotation, localPosition, parent, tag);
}

}  // namespace game::ZP_Modeling::ZPModeling
