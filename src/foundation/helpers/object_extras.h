#pragma once

#include <optional>

#include "engine/physics/queries.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/helpers/zq_game_object_utils.h"

/// General helpers for scene objects and resources that the game does not use at present. A search
/// or a load that finds nothing gives an empty result, and a load logs an error too.
namespace game {
namespace ZQGameObjectUtils {

/// The children leave the parent at once, and are destroyed at the end of the frame.
void ClearAllChild(engine::SceneObject& parent);
void SetSpriteAllChild(engine::SceneObject& parent, const engine::Sprite* sprite);
/// Empty, and on its parent's layer.
engine::SceneObject& AddChild(engine::SceneObject& parent, std::string name);
void SetParentAndReset(engine::SceneObject& object, engine::Ref<engine::SceneObject> parent);
void SetLayerRecursively(engine::SceneObject& root, int layer);

template <class T>
engine::Ref<T> FindAncestor(const engine::SceneObject& object) {
    return object.Parent() ? object.Parent()->GetInParents<T>() : engine::Ref<T>{};
}
engine::Ref<engine::SceneObject> FindAncestorWithTag(const engine::SceneObject& object,
                                                     const std::string& tag);
engine::Ref<engine::SceneObject> FindAncestorWithTags(const engine::SceneObject& object,
                                                      const std::vector<std::string>& tags);
engine::Ref<engine::SceneObject> FindChild(const engine::SceneObject& parent, std::string_view name,
                                           bool deep = false);

std::optional<engine::Picture> LoadTexture(std::string_view path);
std::optional<std::string> LoadText(std::string_view path);
engine::Template LoadPrefab(std::string_view path);

engine::Ref<engine::SceneObject> LoadGameObject(engine::Ref<engine::SceneObject> parent,
                                                std::string_view path);
template <class T>
engine::Ref<T> LoadComponent(engine::Ref<engine::SceneObject> parent, engine::Template original) {
    const auto copy = LoadGameObject(parent, original);
    return copy ? copy->Get<T>() : engine::Ref<T>{};
}
/// Makes the copy after a frame and a second of game time.
engine::Routine LoadGameObjectLater(engine::Ref<engine::SceneObject> parent,
                                    engine::Template original,
                                    std::function<void(engine::Ref<engine::SceneObject>)> action);

}  // namespace ZQGameObjectUtils

namespace ButtonExtension {

/// For the images of the button and all under it. Null is the standard material.
void SetImageMaterial(engine::Button& button, const std::shared_ptr<engine::Material>& material);
/// The material shows only if the button is not interactable.
void SetGrayScale(engine::Button& button, const std::shared_ptr<engine::Material>& material);
void SetInteractWithImageMaterial(engine::Button& button, bool interactable,
                                  const std::shared_ptr<engine::Material>& material);

}  // namespace ButtonExtension

namespace EngineExtensions {

inline bool Available(engine::Ref<engine::Component> component) {
    return static_cast<bool>(component);
}
void ResetLocal(engine::SceneObject& object);
void SetLossyScale(engine::SceneObject& object, engine::Vec3 worldScale);
/// Saturates, and saves at once.
void IncrPlayerPref(std::string_view key, int quantity = 1);

}  // namespace EngineExtensions

namespace ClassExtensions {

/// Nearest first; equals keep their order.
void Sort(std::vector<engine::RaycastHit>& hits);

}  // namespace ClassExtensions
}  // namespace game
