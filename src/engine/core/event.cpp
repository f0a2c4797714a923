/*
 * Keeps an event's handlers in a shared list that is copied on write. `Run` holds a second pointer
 * to the list while it calls the handlers, and changes go through `Editable`, which makes a copy
 * when it sees that pointer. Handlers can therefore add, remove or clear during a raise without
 * disturbing the loop.
 */
#include "engine/core/event.h"

#include <algorithm>

#include "engine/core/guard.h"

namespace engine::detail {

EventBase::HandlerList& EventBase::Editable() {
    if (!handlers) {
        handlers = std::allocate_shared<HandlerList>(BlockAllocator<HandlerList>{});
    } else if (handlers.use_count() > 1) {
        handlers = std::allocate_shared<HandlerList>(BlockAllocator<HandlerList>{}, *handlers);
    }
    return *handlers;
}

Subscription EventBase::Append(Handler handler) {
    // Shared by all events and raised before use, so no handler gets 0, which is `None`.
    static std::uint64_t lastSubscription = 0;
    HandlerList& list = Editable();
    // An event that is seldom raised would otherwise collect orphans without end.
    if (list.size() == list.capacity()) {
        std::erase_if(list, std::mem_fn(&Handler::Orphaned));
        list.reserve(2 * list.size());  // Or a nearly full list would be swept at every addition.
    }
    handler.subscription = Subscription{++lastSubscription};
    return list.emplace_back(std::move(handler)).subscription;
}

void EventBase::Remove(Subscription subscription) {
    if (!handlers) return;
    std::erase_if(Editable(), [&](const Handler& h) { return h.subscription == subscription; });
}

void EventBase::RemoveAll(const Entity* owner) {
    if (!handlers) return;
    // A null owner matches the handlers that were added without one.
    const Handle id = owner ? owner->Id() : Handle{};
    std::erase_if(Editable(), [&](const Handler& h) { return h.owner == id; });
}

void EventBase::RemoveLast(Handle owner, const MethodKey& method) {
    if (!handlers) return;
    HandlerList& list = Editable();
    const auto last = std::find_if(list.rbegin(), list.rend(), [&](const Handler& h) {
        return h.owner == owner && h.method == method;
    });
    // A reverse iterator's base lies one past its element, hence the step before converting.
    if (last != list.rend()) list.erase(std::next(last).base());
}

int EventBase::Count() const {
    if (!handlers) return 0;
    return static_cast<int>(std::ranges::count_if(*handlers, std::not_fn(&Handler::Orphaned)));
}

void EventBase::Run(void* arguments, const char* guardedStep) {
    if (std::ranges::any_of(*handlers, &Handler::Orphaned)) {
        std::erase_if(Editable(), std::mem_fn(&Handler::Orphaned));
    }
    // A handler may destroy this event, so nothing below touches it.
    const auto snapshot = handlers;
    for (const Handler& handler : *snapshot) {
        // Asked again, as an earlier handler in this raise may have destroyed the owner.
        if (handler.Orphaned()) continue;
        if (!guardedStep) {
            handler.call(arguments);
            continue;
        }
        try {
            handler.call(arguments);
        } catch (...) {
            // Looked up only now, since the handler may have destroyed its owner before it threw.
            ReportException(Resolve(handler.owner), guardedStep);
        }
    }
}

}  // namespace engine::detail
