#include "foundation/lists/view_serializable_container.h"

#include "engine/core/log.h"

namespace game {

using engine::Ref;

const std::vector<Ref<engine::Entity>>* ViewSerializableContainer::GetItems(
    const std::string& key) {
    Build();
    const auto found = m_Map.find(key);
    return found == m_Map.end() ? nullptr : &found->second.targets;
}

Ref<engine::Entity> ViewSerializableContainer::GetItem(const std::string& key) {
    const auto* targets = GetItems(key);
    return targets && !targets->empty() ? targets->front() : nullptr;
}

std::vector<std::string> ViewSerializableContainer::Keys() {
    Build();
    std::vector<std::string> keys;
    for (const auto& [key, entity] : m_Map) keys.push_back(key);
    return keys;
}

std::vector<ViewSerializableContainer::Entity> ViewSerializableContainer::Values() {
    Build();
    std::vector<Entity> values;
    for (const auto& [key, entity] : m_Map) values.push_back(entity);
    return values;
}

ViewSerializableContainer::Entity& ViewSerializableContainer::operator[](const std::string& key) {
    Build();
    return m_Map[key];
}

void ViewSerializableContainer::Build() {
    if (built) return;
    built = true;
    const std::string& name = Object().name;
    for (const std::optional<Entity>& entity : m_Entities) {
        if (!entity) continue;
        if (entity->key.empty()) engine::LogWarning("{} entity missing key!", name);
        if (entity->targets.empty())
            engine::LogWarning("{} entity {} undefined target!", name, entity->key);
        if (!m_Map.emplace(entity->key, *entity).second)
            engine::LogWarning("{} duplicated entity {}!", name, entity->key);
    }
}

std::vector<Ref<engine::Entity>> ViewSerializableContainer::TargetsOf(const std::string& key) {
    const auto* targets = GetItems(key);
    return targets ? *targets : std::vector<Ref<engine::Entity>>{};
}

const engine::SceneObject* ViewSerializableContainer::ObjectOf(const Ref<engine::Entity>& target,
                                                               bool anyComponent) {
    if (const Ref<engine::SceneObject> object = target.As<engine::SceneObject>())
        return object.Get();
    if (const Ref<engine::RectTransform> rect = target.As<engine::RectTransform>())
        return &rect->Object();
    if (const Ref<engine::Component> component = target.As<engine::Component>();
        anyComponent && component)
        return &component->Object();
    return nullptr;
}

void ViewSerializableContainer::LogCastError() {
    engine::LogError("Can't cast T from source to destination");
}

}  // namespace game
