/*
 * Feeds events through a queue and reads them back from Input's static state, one frame at a time.
 * Frame pushes its events before it begins the frame, so all events of one call belong to the same
 * frame. The fixture connects its own queue for each test and disconnects it afterwards.
 */
#include "engine/core/input.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using Pointer = PointerEvent::Kind;

KeyEvent Press(Key key) {
    return {KeyEvent::Kind::Down, key};
}

class InputTest : public testing::Test {
protected:
    InputTest() { Input::loop::Reset(&queue); }
    // Input's state outlives the fixture, so it must let go of the queue before that member is
    // destroyed.
    ~InputTest() override { Input::loop::Reset(nullptr); }

    void Frame(const std::vector<InputEvent>& events = {}) {
        for (const InputEvent& event : events) queue.Push(event);
        Input::loop::BeginFrame();
    }

    static std::vector<Pointer> PointerEvents() {
        std::vector<Pointer> kinds;
        for (const InputEvent& event : Input::widgets::Events()) {
            if (auto* pointer = std::get_if<PointerEvent>(&event)) kinds.push_back(pointer->kind);
        }
        return kinds;
    }

    InputQueue queue;
};

TEST_F(InputTest, ATapWithinOneFrameIsSeenForThatFrame) {
    Frame({Press(Key::A), KeyEvent{KeyEvent::Kind::Up, Key::A}, PointerEvent{Pointer::Down, {1, 2}},
           PointerEvent{Pointer::Down, {2, 3}}, PointerEvent{Pointer::Up, {3, 4}}, WheelEvent{1},
           WheelEvent{2}});
    EXPECT_TRUE(Input::KeyDown(Key::A) && Input::KeyUp(Key::A) && !Input::KeyHeld(Key::A));
    EXPECT_TRUE(Input::PointerDown() && Input::PointerUp() && !Input::PointerHeld());
    // The second Down comes while the pointer is already held, so widgets get it as a Move.
    EXPECT_THAT(PointerEvents(), testing::ElementsAre(Pointer::Down, Pointer::Move, Pointer::Up));
    EXPECT_EQ(Input::Wheel(), 3);
    Frame();
    EXPECT_FALSE(Input::KeyDown(Key::A) || Input::PointerUp() || Input::Wheel() != 0);
    // Presses and wheel turns last one frame, but the pointer keeps its last position.
    EXPECT_EQ(Input::PointerPosition(), Vec2(3, 4));
}

TEST_F(InputTest, WhatIsHeldLastsUntilTheFocusIsLost) {
    Frame({Press(Key::A), Press(Key::W), Press(Key::UpArrow), PointerEvent{Pointer::Down}});
    Frame({KeyEvent{KeyEvent::Kind::Repeat, Key::A}});
    EXPECT_FALSE(Input::KeyDown(Key::A));
    // A pulls left to -1. W and the up arrow are both held, yet the axis is 1 and not 2.
    EXPECT_EQ(Vec2(Input::Axis("Horizontal"), Input::Axis("Vertical")), Vec2(-1, 1));
    Frame({FocusLostEvent{}});
    EXPECT_TRUE(Input::KeyUp(Key::A) && Input::PointerUp() && !Input::PointerHeld());
    EXPECT_EQ(Input::Axis("Vertical"), 0);
    // The game sees a lost focus as a release, while widgets get Cancel and can tell it from a
    // real Up.
    EXPECT_THAT(PointerEvents(), testing::ElementsAre(Pointer::Cancel));
}

TEST_F(InputTest, KeysTypedIntoAFieldNeverReachTheGame) {
    Input::widgets::CaptureKeys(true);
    Frame({Press(Key::H), TextEvent{"h"}, TextEvent{"é"}, Press(Key::Escape)});
    EXPECT_EQ(Input::widgets::TypedText(), "hé");
    EXPECT_EQ(Input::widgets::Events().size(), 4u);
    // Ending the capture must not reveal presses that were captured in this same frame.
    Input::widgets::CaptureKeys(false);
    EXPECT_FALSE(Input::KeyDown(Key::H) || Input::KeyDown(Key::Escape));
    // Escape went down while keys were captured, so its repeat is no new press; J is pressed
    // afresh and counts.
    Frame({KeyEvent{KeyEvent::Kind::Repeat, Key::Escape}, Press(Key::J)});
    EXPECT_FALSE(Input::KeyDown(Key::Escape));
    EXPECT_TRUE(Input::KeyDown(Key::J));
}

TEST(Key, IsFoundByName) {
    EXPECT_EQ(KeyNamed("z"), Key::Z);
    EXPECT_EQ(KeyNamed("1"), Key::Digit1);
    EXPECT_EQ(KeyNamed("Keypad 3"), Key::Keypad3);
    EXPECT_EQ(KeyNamed("F12"), Key::F12);
    EXPECT_EQ(KeyNamed("Space"), Key::Space);
    EXPECT_EQ(KeyNamed("Down"), Key::DownArrow);
    EXPECT_FALSE(KeyNamed("F13"));
}

}  // namespace
}  // namespace engine
