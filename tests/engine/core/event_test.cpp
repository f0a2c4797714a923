/*
 * Exercises an event's handler list where order and lifetime matter: duplicates, changes made
 * during a raise, owners or the event itself destroyed by a handler, and handlers that throw.
 * Listeners append their letter to a shared string, which thus records who ran and in what order.
 */
#include "engine/core/event.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Listener : Entity {
    Listener(std::string& heard, char letter) : heard(heard), letter(letter) {}
    void Hear(int) { heard += letter; }

    std::string& heard;
    char letter;
};

TEST(Event, AHandlerAddedTwiceRunsTwiceAndIsRemovedLastFirst) {
    std::string heard;
    Listener a(heard, 'a'), b(heard, 'b');
    Event<int> event;
    for (Listener* listener : {&a, &b, &a}) event.Add(listener, &Listener::Hear);
    event(0);
    // Takes out the later of the two entries of `a`: the first raise gives "aba", the second "ab".
    event.Remove(&a, &Listener::Hear);
    event(0);
    EXPECT_EQ(heard, "abaab");
}

TEST(Event, ARaiseRunsTheListAsItWasWhenItBegan) {
    std::string heard;
    Listener removed(heard, 'r'), added(heard, 'a');
    Event<int> event;
    Subscription once = event.Add(nullptr, [&] {
        event.Remove(once);
        event.Remove(&removed, &Listener::Hear);
        event.Add(&added, &Listener::Hear);
        // The inner raise sees the changed list and runs only `added`. The outer one then goes on
        // with its old list, so `removed` still runs and `added` does not: "ar".
        event(0);
    });
    event.Add(&removed, &Listener::Hear);
    event(0);
    EXPECT_EQ(heard, "ar");
    event(0);
    EXPECT_EQ(heard, "ara");
}

TEST(Event, HandlersOfAnOwnerDestroyedDuringTheRaiseAreSkippedAndDropped) {
    std::string heard;
    auto doomed = std::make_unique<Listener>(heard, 'd');
    const auto captured = std::make_shared<int>();
    Listener last(heard, 'l');
    Event<int> event;
    event.Add(nullptr, [&] { doomed.reset(); });
    event.Add(doomed.get(), &Listener::Hear);
    event.Add(doomed.get(), [captured] {});
    event.Add(&last, &Listener::Hear);
    event(0);
    EXPECT_EQ(heard, "l");
    EXPECT_EQ(event.Count(), 2);
    event(0);
    // The count is back to one only if the dropped handler's lambda, with its captured copy, was
    // destroyed too.
    EXPECT_EQ(captured.use_count(), 1);
}

TEST(Event, AHandlerMayDestroyTheEvent) {
    auto event = std::make_unique<Event<std::string>>();
    std::string heard;
    event->Add(nullptr, [&] { event.reset(); });
    event->Add(nullptr, [&](std::string text) { heard += text; });
    event->Add(nullptr, [&](const std::string& text) { heard += text; });
    (*event)("ab");
    EXPECT_EQ(heard, "abab");
}

TEST(Event, RemoveAllSparesOtherOwnersAndACopyHasNoHandlers) {
    std::string heard;
    Listener a(heard, 'a'), b(heard, 'b');
    Event<int> event;
    for (Listener* listener : {&a, &b, &a}) event.Add(listener, &Listener::Hear);
    event.RemoveAll(&a);
    Event<int> copy(event);
    copy(0);
    event(0);
    EXPECT_EQ(heard, "b");
}

TEST(Event, AThrowEndsAPlainRaiseButNotAGuardedOne) {
    std::string heard;
    Listener after(heard, 'a');
    Event<int> event;
    event.Add(nullptr, [] { throw std::runtime_error("broken"); });
    event.Add(&after, &Listener::Hear);
    EXPECT_THROW(event(0), std::runtime_error);
    EXPECT_EQ(heard, "");
    // The count is shared by the whole process, so only its growth is compared.
    const int failures = FailureCount();
    event.RaiseGuarded("OnClick", 0);
    EXPECT_EQ(heard, "a");
    EXPECT_EQ(FailureCount(), failures + 1);
}

}  // namespace
}  // namespace engine
