#include "foundation/helpers/object_extras.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/storage/resources.h"
#include "engine/storage/storage.h"
#include "foundation/helpers/saturating.h"

namespace game {

using engine::Ref;
using engine::SceneObject;

namespace ZQGameObjectUtils {

void ClearAllChild(SceneObject& parent) {
    for (const Ref<SceneObject>& child : parent.Children()) {
        child->SetParent({});
        engine::Destroy(child);
    }
}

void SetSpriteAllChild(SceneObject& parent, const engine::Sprite* sprite) {
    for (const Ref<SceneObject>& child : parent.Children()) {
        if (const auto image = child->Get<engine::Image>()) image->sprite = sprite;
    }
}

SceneObject& AddChild(SceneObject& parent, std::string name) {
    SceneObject& child = parent.AddChild(std::move(name));
    child.layer = parent.layer;
    return child;
}

void SetParentAndReset(SceneObject& object, Ref<SceneObject> parent) {
    object.SetParent(parent, engine::Keep::Local);
    EngineExtensions::ResetLocal(object);
}

void SetLayerRecursively(SceneObject& root, int layer) {
    root.layer = layer;
    for (const Ref<SceneObject>& child : root.Children()) SetLayerRecursively(*child, layer);
}

Ref<SceneObject> FindAncestorWithTag(const SceneObject& object, const std::string& tag) {
    return FindAncestorWithTags(object, {tag});
}

Ref<SceneObject> FindAncestorWithTags(const SceneObject& object,
                                      const std::vector<std::string>& tags) {
    Ref<SceneObject> ancestor = object.Parent();
    while (ancestor && std::ranges::count(tags, ancestor->tag) == 0) ancestor = ancestor->Parent();
    return ancestor;
}

Ref<SceneObject> FindChild(const SceneObject& parent, std::string_view name, bool deep) {
    return deep ? parent.FindDescendant(name) : parent.Find(name);
}

std::optional<engine::Picture> LoadTexture(std::string_view path) {
    try {
        return engine::ReadPng(engine::RequireResource(path));
    } catch (const std::runtime_error& error) {
        engine::LogError("Cannot load the texture {}: {}", path, error.what());
        return {};
    }
}

std::optional<std::string> LoadText(std::string_view path) {
    try {
        return engine::RequireResourceText(path);
    } catch (const engine::ResourceError& error) {
        engine::LogError("Cannot load the text {}: {}", path, error.what());
        return {};
    }
}

engine::Template LoadPrefab(std::string_view path) {
    const engine::Template found = engine::FindTemplate(path);
    if (!found) engine::LogError("Cannot load the template {}", path);
    return found;
}

Ref<SceneObject> LoadGameObject(Ref<SceneObject> parent, std::string_view path) {
    return LoadGameObject(parent, LoadPrefab(path));
}

engine::Routine LoadGameObjectLater(Ref<SceneObject> parent, engine::Template original,
                                    std::function<void(Ref<SceneObject>)> action) {
    co_await engine::NextFrame();
    co_await engine::Seconds(1);
    const Ref<SceneObject> copy = LoadGameObject(parent, original);
    if (action) action(copy);
}

}  // namespace ZQGameObjectUtils

namespace ButtonExtension {

void SetImageMaterial(engine::Button& button, const std::shared_ptr<engine::Material>& material) {
    for (const auto& image : button.Object().GetAllInChildren<engine::Image>(engine::Search::All)) {
        image->material = material;
    }
}

void SetGrayScale(engine::Button& button, const std::shared_ptr<engine::Material>& material) {
    SetImageMaterial(button, button.interactable ? nullptr : material);
}

void SetInteractWithImageMaterial(engine::Button& button, bool interactable,
                                  const std::shared_ptr<engine::Material>& material) {
    button.interactable = interactable;
    SetGrayScale(button, material);
}

}  // namespace ButtonExtension

namespace EngineExtensions {

void ResetLocal(SceneObject& object) {
    object.SetLocalPosition(engine::Vec3{0});
    object.SetLocalRotation(engine::NoRotation);
    object.SetLocalScale(1);
}

void SetLossyScale(SceneObject& object, engine::Vec3 worldScale) {
    const Ref<SceneObject> parent = object.Parent();
    object.SetParent({});
    object.SetLocalScale(worldScale);
    object.SetParent(parent);
}

void IncrPlayerPref(std::string_view key, int quantity) {
    engine::PreferenceStore& preferences = engine::Preferences();
    preferences.SetInt(key, SaturatingAdd(preferences.GetInt(key), quantity));
    preferences.Flush();
}

}  // namespace EngineExtensions

void ClassExtensions::Sort(std::vector<engine::RaycastHit>& hits) {
    std::ranges::stable_sort(hits, {}, &engine::RaycastHit::distance);
}

}  // namespace game
