#include "engine/core/event.h"

#include "support/engine_test.h"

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
    event.Remove(&a, &Listener::Hear);
    event(0);
    EXPECT_EQ(heard, "abaab");
}

}  // namespace
}  // namespace engine
