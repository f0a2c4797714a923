#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/memory.h"

namespace engine {

/// Names one added handler, so that a lambda can be removed again.
enum class Subscription : std::uint64_t { None };

namespace detail {

/// What an event does whatever its arguments are.
class EventBase {
public:
    EventBase() = default;
    /// Subscriptions are not copied.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) = delete;

    void Remove(Subscription subscription);
    /// Removes every handler of `owner`.
    void RemoveAll(const Entity* owner);
    void Clear() { handlers.reset(); }

    /// Handlers whose owner still exists.
    int Count() const;
    explicit operator bool() const { return Count() > 0; }

protected:
    using MethodKey = std::array<std::byte, sizeof(void (Entity::*)())>;

    struct Handler {
        Handle owner;
        MethodKey method{};
        /// Takes the raise's arguments as a tuple of references.
        std::function<void(void*)> call;
        Subscription subscription = Subscription::None;

        bool Orphaned() const { return owner != Handle{} && !Resolve(owner); }
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        MethodKey key;
        static_assert(sizeof method == sizeof key);
        std::memcpy(key.data(), &method, sizeof key);
        return key;
    }

    Subscription Append(Handler handler);
    void RemoveLast(Handle owner, const MethodKey& method);
    void Run(void* arguments, const char* guardedStep);

    /// Lists come and go with their owners all the time, so their memory is kept for the next.
    using HandlerList = std::vector<Handler, BlockAllocator<Handler>>;

    /// Shared with the raises that are under way, and copied before it is changed under them.
    std::shared_ptr<HandlerList> handlers;

private:
    HandlerList& Editable();
};

}  // namespace detail

/// A multicast list. Handlers run in order, on the list as it was when the raise began. Those of a
/// destroyed owner are skipped and dropped. What a handler throws ends the raise and reaches the
/// code that raised it.
///
///     unit.OnUpdateHP.Add(this, &UnitHPBar::Show);
///     button.OnClick.Add(this, [this] { Close(); });
///     OnUpdateHP(hp);
template <class... Args>
class Event : public detail::EventBase {
public:
    /// Added twice, it runs twice. A method without parameters can hear any event.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription Add(Owner* owner,
                                                                        Method method) {
        return Append({owner->Id(), KeyOf(method), [owner, method](void* arguments) {
                           if constexpr (std::is_invocable_v<Method, Owner*>) {
                               (owner->*method)();
                           } else {
                               std::apply([&](Args&... args) { (owner->*method)(args...); },
                                          *static_cast<Pack*>(arguments));
                           }
                       }});
    }

    /// `callback` runs for as long as `owner` exists; with a null owner, until it is removed.
    template <class Callback>
    requires(!std::is_member_function_pointer_v<Callback>) Subscription
        Add(const Entity* owner, Callback callback) {
        return Append({owner ? owner->Id() : Handle{}, {}, [callback](void* arguments) {
                           if constexpr (std::is_invocable_v<const Callback&, Args&...>) {
                               std::apply(callback, *static_cast<Pack*>(arguments));
                           } else {
                               callback();
                           }
                       }});
    }

    /// Removes the last handler added with this owner and method, if there is one.
    template <class Method>
    void Remove(const Entity* owner, Method method) {
        RemoveLast(owner->Id(), KeyOf(method));
    }
    using EventBase::Remove;

    /// Raises the event.
    void operator()(Args... args) { RaiseGuarded(nullptr, args...); }

    /// Raises it from the engine: a handler that throws is reported as failing in `step`, and the
    /// next one still runs.
    void RaiseGuarded(const char* step, Args... args) {
        if (!handlers) return;
        Pack arguments{args...};
        Run(&arguments, step);
    }

private:
    using Pack = std::tuple<Args&...>;
};

}  // namespace engine
