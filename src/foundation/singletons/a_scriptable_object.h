#pragma once

#include <memory>

#include "engine/core/entity.h"

namespace game {

/// The base of the game's data assets, such as a zombie's skill. Derive through `Asset`.
class AScriptableObject : public engine::Entity {
public:
    /// An independent asset of the same class with the same values.
    virtual std::shared_ptr<AScriptableObject> DeepCopy() const = 0;
};

/// Gives `T`, an asset derived from `Base`, its `DeepCopy`:
///
///     class Zombie_fat_skill : public Asset<Zombie_fat_skill, Skill> { ... };
template <class T, class Base = AScriptableObject>
class Asset : public Base {
public:
    std::shared_ptr<AScriptableObject> DeepCopy() const override {
        return std::make_shared<T>(static_cast<const T&>(*this));
    }
};

}  // namespace game
