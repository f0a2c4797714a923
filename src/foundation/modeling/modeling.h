#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/resource_load.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/storage/resources.h"

/// Loads templates from the resources and places their copies: under a parent, at a local
/// place, with a tag.
namespace game::Modeling {

/// Out of sight, at (-999, -999, -999).
void GotoBeach(engine::SceneObject& transform);
/// Local position zero and scale 1, and active.
void ResetTransfrom(engine::SceneObject& transform);

/// A copy of the template; empty, with the error logged, when there is none or copying fails.
engine::Ref<engine::SceneObject> LoadPrefab(engine::Template asset);
/// A copy of the template at the path, under `parent` at its origin, with the tag.
engine::Ref<engine::SceneObject> LoadPrefab(const std::string& path, const std::string& tag,
                                            engine::Ref<engine::SceneObject> parent);

/// A copy under `parent` at its origin, with that local scale, rotation and tag; empty when there
/// is no template at the path.
engine::Ref<engine::SceneObject> LoadGameObject(const std::string& path, engine::Vec3 localScale,
                                                engine::Quat localRotation, const std::string& tag,
                                                engine::Ref<engine::SceneObject> parent);
engine::Ref<engine::SceneObject> LoadGameObject(const std::string& path, engine::Vec3 localScale,
                                                const std::string& tag,
                                                engine::Ref<engine::SceneObject> parent);
/// Adds a `T` to the copy too.
template <class T>
engine::Ref<engine::SceneObject> LoadGameObject(const std::string& path, engine::Vec3 localScale,
                                                engine::Quat localRotation, const std::string& tag,
                                                engine::Ref<engine::SceneObject> parent) {
    const auto copy = LoadGameObject(path, localScale, localRotation, tag, parent);
    if (copy) copy->template Add<T>();
    return copy;
}

/// The copy at that local place, with the tag and a `T`, added when it has none.
template <class T>
engine::Ref<engine::SceneObject> LoadObject(const std::string& path, engine::Vec3 localScale,
                                            engine::Quat localRotation, engine::Vec3 localPosition,
                                            engine::Ref<engine::SceneObject> parent,
                                            const std::string& tag) {
    const auto copy = LoadGameObject(path, localScale, localRotation, tag, parent);
    if (!copy) return {};
    copy->SetLocalPosition(localPosition);
    copy->template GetOrAdd<T>();
    return copy;
}
/// The same, giving the copy's `T`.
template <class T>
engine::Ref<T> LoadObjectComponent(const std::string& path, engine::Vec3 localScale,
                                   engine::Quat localRotation, engine::Vec3 localPosition,
                                   engine::Ref<engine::SceneObject> parent,
                                   const std::string& tag) {
    const auto copy = LoadObject<T>(path, localScale, localRotation, localPosition, parent, tag);
    return copy ? copy->template Get<T>() : engine::Ref<T>{};
}

/// A template, for `T` = `engine::SceneObject`, or the text of a resource file, for `T` =
/// `std::string`.
template <class T>
auto LoadResource(const std::string& path) {
    if constexpr (std::is_same_v<T, engine::SceneObject>) {
        return engine::LoadTemplate(path);
    } else {
        static_assert(std::is_same_v<T, std::string>, "templates and texts are the resources");
        return engine::FindResourceText(path);
    }
}
/// The extension is not used: resources are named without one.
template <class T>
auto LoadResource(const std::string& name, const std::string& /*extension*/) {
    return LoadResource<T>(name);
}

/// A copy of `original`, and its `T` when it has one; for `T` = `engine::SceneObject` the copy.
template <class T>
engine::Ref<T> Instantiate(const engine::SceneObject& original) {
    engine::SceneObject& copy = engine::Instantiate(original);
    if constexpr (std::is_same_v<T, engine::SceneObject>) {
        return copy;
    } else {
        return copy.template Get<T>();
    }
}
/// A copy of the object of `original`, giving the copy's `T`; the first argument is not used.
template <class T>
engine::Ref<T> Instantiate(const engine::Entity& /*unused*/, const T& original) {
    return engine::Instantiate(original.Object()).template Get<T>();
}
template <class T>
engine::Ref<T> Instantiate(const engine::Entity& /*unused*/, const T& original,
                           engine::Vec3 localPosition, engine::Quat localRotation,
                           engine::Ref<engine::SceneObject> parent) {
    engine::SceneObject& copy = parent ? engine::Instantiate(original.Object(), *parent)
                                       : engine::Instantiate(original.Object());
    copy.SetLocalPosition(localPosition);
    copy.SetLocalRotation(localRotation);
    return copy.template Get<T>();
}

/// Loads the template at the path in the background and hands a copy of it to `callback`, or
/// nothing when there is none.
std::shared_ptr<engine::ResourceLoad> LoadAsyncPrefab(
    const std::string& path, std::function<void(engine::Ref<engine::SceneObject>)> callback);

}  // namespace game::Modeling
