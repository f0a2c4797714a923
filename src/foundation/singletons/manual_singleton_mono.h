#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace game {

/// Logs that the scene holds no object of that class.
void WarnOfMissingObject(std::string_view className);

/// The base of the managers and screens, of which a scene holds one each. The placed object is
/// reachable through `Instance` for as long as its scene lives; none is ever made on demand, and a
/// second one loses its component. A class with more to do at its creation or destruction overrides
/// `RegisterInstance` or `UnregisterInstance`, and calls the base first.
template <class T>
class ManualSingletonMono : public engine::Component {
public:
    /// Empty, with a warning in the log, when the scene has none.
    static engine::Ref<T> Instance() {
        if (!instance) WarnOfMissingObject(engine::TypeName(typeid(T)));
        return instance;
    }

    /// Logs nothing.
    static bool IsInstanceValid() { return static_cast<bool>(instance); }

protected:
    virtual void RegisterInstance() {
        if (instance) return engine::DestroyNow(engine::Ref<Component>(this));
        instance = static_cast<T*>(this);
        if (!instance) engine::LogError("Awake xong van NULL {}", engine::TypeName(typeid(T)));
    }

    virtual void UnregisterInstance() {
        if (instance == this) instance = nullptr;
    }

private:
    void OnCreate() final { RegisterInstance(); }
    void OnDestroy() final { UnregisterInstance(); }

    static inline engine::Ref<T> instance;
};

}  // namespace game
