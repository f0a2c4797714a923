#pragma once

#include <concepts>
#include <memory>

#include "engine/core/event.h"
#include "engine/scene/active_list.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Collider;

/// One piece of a scene object's behaviour. A subclass overrides the steps it needs; those it
/// leaves alone cost nothing. It is copied with its object by its copy constructor, so its members
/// must be copyable; the implicit constructor is nearly always right.
class Component : public Entity {
public:
    Component() = default;
    Component(const Component& original) : Entity(original), enabled(original.enabled) {}

    /// Not available in a constructor.
    SceneObject& Object() const { return *object; }
    Vec3 Position() const { return object->Position(); }
    /// Another component of the same object; empty when there is none.
    template <class T>
    Ref<T> Get() const {
        return object->Get<T>();
    }

    bool Enabled() const { return enabled; }
    /// `OnEnable` or `OnDisable` runs inside this call when the object is active.
    void SetEnabled(bool on);
    /// True between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running; }

    /// Runs the routine to its first wait. It ends when the object is deactivated or destroyed; on
    /// an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    std::string Describe() const override;

protected:
    /// Once, when the object first becomes active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first `OnUpdate` or `OnFixedUpdate`.
    virtual void OnStart() {}
    /// Every frame, in the order in which the components were enabled. Also while paused.
    virtual void OnUpdate() {}
    /// Every `Time::FixedDelta` of game time.
    virtual void OnFixedUpdate() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. References to what is destroyed with it are still good.
    virtual void OnDestroy() {}

    /// A collider of this object and `other` began or ceased to overlap, and one is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class SceneObject;
    friend class detail::World;
    friend class TriggerDispatch;
    friend class RoutineScheduler;
    template <class T>
    friend const detail::ComponentKind& detail::KindOf();

    // A step that `T` overrides is a member of another class, or out of reach.
    using Step = void (Component::*)();
    template <class T>
    static constexpr bool InheritsStart() {
        return requires {
            requires std::same_as<decltype(&T::OnStart), Step>;
        };
    }
    template <class T>
    static constexpr bool InheritsUpdate() {
        return requires {
            requires std::same_as<decltype(&T::OnUpdate), Step>;
        };
    }
    template <class T>
    static constexpr bool InheritsFixedUpdate() {
        return requires {
            requires std::same_as<decltype(&T::OnFixedUpdate), Step>;
        };
    }

    SceneObject* object = nullptr;
    const detail::ComponentKind* kind = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool dying = false;
    /// How many of its routines are under way; the scheduler keeps it.
    int routineCount = 0;
    ListPlace startPlace;
    ListPlace updatePlace;
    ListPlace fixedUpdatePlace;
};

namespace detail {

/// What the engine knows about a component's class.
struct ComponentKind {
    std::unique_ptr<Component> (*copy)(const Component&);
    bool starts;
    bool updates;
    bool fixedUpdates;
};

template <class T>
const ComponentKind& KindOf() {
    static constexpr ComponentKind kind{
        [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(original));
        },
        !Component::InheritsStart<T>(), !Component::InheritsUpdate<T>(),
        !Component::InheritsFixedUpdate<T>()};
    return kind;
}

}  // namespace detail
}  // namespace engine
