#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

namespace game {

/// Scene references set by hand, looked up by key, so that a screen need not name each one as a
/// field. The map is built when the object is created, or at the first lookup before that. No
/// screen uses it yet.
class ViewSerializableContainer : public engine::Component {
public:
    enum class EntityType { OBJECT = 0, ARRAY = 1 };

    struct Entity {
        std::string key;
        EntityType entityType = EntityType::OBJECT;
        std::vector<engine::Ref<engine::Entity>> targets;
    };

    /// An empty one stands for an entry that is missing.
    std::vector<std::optional<Entity>> m_Entities;

    /// Null when the key is unknown.
    const std::vector<engine::Ref<engine::Entity>>* GetItems(const std::string& key);
    /// The first target; empty when there is none.
    engine::Ref<engine::Entity> GetItem(const std::string& key);

    /// The first target when it is a `T`; otherwise logs an error and gives nothing.
    template <class T>
    engine::Ref<T> GetItem(const std::string& key) {
        const engine::Ref<engine::Entity> first = GetItem(key);
        if (!first) return {};
        const engine::Ref<T> cast = first.As<T>();
        if (!cast) LogCastError();
        return cast;
    }
    /// The `T` of the first target's object; the target is an object or any of its components.
    template <class T>
    engine::Ref<T> GetItemComponent(const std::string& key) {
        const engine::SceneObject* object = ObjectOf(GetItem(key), true);
        return object ? object->Get<T>() : engine::Ref<T>{};
    }
    /// Each present target that is a `T`; logs an error for every other.
    template <class T>
    std::vector<engine::Ref<T>> GetItems(const std::string& key) {
        std::vector<engine::Ref<T>> found;
        for (const engine::Ref<engine::Entity>& target : TargetsOf(key)) {
            if (!target) continue;
            if (const engine::Ref<T> cast = target.As<T>()) {
                found.push_back(cast);
            } else {
                LogCastError();
            }
        }
        return found;
    }
    /// The `T` of each present target that is an object or its rectangle.
    template <class T>
    std::vector<engine::Ref<T>> GetItemsComponent(const std::string& key) {
        std::vector<engine::Ref<T>> found;
        for (const engine::Ref<engine::Entity>& target : TargetsOf(key)) {
            const engine::SceneObject* object = ObjectOf(target, false);
            if (!object) continue;
            if (const engine::Ref<T> component = object->Get<T>()) found.push_back(component);
        }
        return found;
    }

    std::vector<std::string> Keys();
    std::vector<Entity> Values();
    /// A new key gets an empty entry.
    Entity& operator[](const std::string& key);

private:
    void OnCreate() override { Build(); }
    void Build();
    std::vector<engine::Ref<engine::Entity>> TargetsOf(const std::string& key);
    /// The object itself, or that of its rectangle, or with `anyComponent` that of any component.
    static const engine::SceneObject* ObjectOf(const engine::Ref<engine::Entity>& target,
                                               bool anyComponent);
    static void LogCastError();

    std::map<std::string, Entity> m_Map;
    bool built = false;
};

}  // namespace game
