#pragma once

#include <any>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace game::Frameworks::MVC {

/// The parts of a list item or grid cell that a screen looks up by key, such as its label. The
/// map is made on first use.
class MVCItemParts {
public:
    /// A key may be added once: a second time throws.
    void AddComponent(const std::string& key, engine::Ref<engine::Entity> part) {
        if (!m_components) m_components.emplace();
        if (!m_components->emplace(key, part).second)
            throw std::invalid_argument("the item has a part \"" + key + "\" already");
    }

    /// Empty when there is no such key, or the part under it is no `T`.
    template <class T>
    engine::Ref<T> GetComponent(const std::string& key) const {
        if (!m_components) return {};
        const auto found = m_components->find(key);
        return found == m_components->end() ? engine::Ref<T>{} : found->second.As<T>();
    }

    std::optional<std::map<std::string, engine::Ref<engine::Entity>>> m_components;

protected:
    ~MVCItemParts() = default;
};

/// Notifications carry their data as an array of objects, each of which the screen knows.
using NotificationData = std::vector<std::any>;

}  // namespace game::Frameworks::MVC
