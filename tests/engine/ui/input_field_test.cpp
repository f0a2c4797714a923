/*
 * Types into an input field through the same queue of pointer, key and text events that the engine
 * reads, and checks text, caret and focus. A click on the field gives it the focus, and only then
 * does it take text and capture the keys. The helpers push a press together with its release and
 * then run a frame, so a call is one complete action.
 */
#include "engine/ui/input_field.h"

#include "engine/core/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class InputFieldTest : public test::EngineTest {
protected:
    void Click(Vec2 at) {
        input.Push(PointerEvent{PointerEvent::Kind::Down, at});
        input.Push(PointerEvent{PointerEvent::Kind::Up, at});
        Frames();
    }
    void Press(Key key) {
        input.Push(KeyEvent{KeyEvent::Kind::Down, key});
        input.Push(KeyEvent{KeyEvent::Kind::Up, key});
        Frames();
    }
    void Type(std::string text) {
        input.Push(TextEvent{std::move(text)});
        Frames();
    }

    SceneObject& canvas = CreateCanvas("Canvas");
    InputField& field = MakeInputField(AddWidget(canvas, "Name", {400, 90}), "Your name");
    // Read once the field exists; it must stay declared after `field`, as that after `canvas`.
    const Vec2 middle = field.Position();
};

TEST_F(InputFieldTest, EditsWholeLettersAtTheCaretWithinTheLimit) {
    std::vector<std::string> changes;
    field.OnChanged.Add(nullptr, [&](const std::string& text) { changes.push_back(text); });
    field.characterLimit = 4;
    // Without the focus this text must go nowhere, so it neither shows in the field nor appears
    // among the changes.
    Type("unheard");
    EXPECT_TRUE(field.placeholder->Enabled());

    Click(middle);
    // The line break is dropped and the limit cuts the d. It counts letters, not bytes: "aé日c" is
    // 4 letters but 7 bytes. The e that follows finds the field full and reports no change.
    Type("aé\n日cd");
    Type("e");
    // Puts the caret between 日 and c, so Backspace must remove all three bytes of 日. At the start
    // of the text, after Home, Backspace does nothing.
    Press(Key::LeftArrow);
    Press(Key::Backspace);
    Press(Key::Home);
    Press(Key::Backspace);
    Press(Key::RightArrow);
    Press(Key::Delete);
    // The field reaches 200 to either side of its middle, so this click is left of the text and
    // sets the caret before its first letter.
    Click(middle - Vec2{190, 0});
    Type("x");
    EXPECT_THAT(changes, testing::ElementsAre("aé日c", "aéc", "ac", "xac"));
    EXPECT_FALSE(field.placeholder->Enabled());
}

TEST_F(InputFieldTest, ShowsTagsAsWrittenAndKeepsTheCaretInView) {
    Click(middle);
    const std::string text = "<color=red>a name far too long for the field";
    Type(text);
    // The label must show the tag as letters, so its own text is not the typed one; reading it
    // back without markup has to give exactly what was typed.
    EXPECT_EQ(PlainText(field.label->Text()), text);
    // The text is wider than the field and shifts beneath the caret, which stops 24 short of
    // either edge.
    EXPECT_NEAR(field.caret->Position().x, middle.x + 176, 0.1f);
    Press(Key::Home);
    EXPECT_NEAR(field.caret->Position().x, middle.x - 176, 0.1f);
}

TEST_F(InputFieldTest, ReturnSubmitsAndReachesNothingElse) {
    std::string submitted;
    field.OnSubmit.Add(nullptr, [&](const std::string& text) { submitted = text; });
    Click(middle);
    Type("Ada");
    Press(Key::Return);
    EXPECT_EQ(submitted, "Ada");
    // The game must not see the Return that the field has used.
    EXPECT_FALSE(Input::KeyDown(Key::Return));
    EXPECT_FALSE(field.HasFocus());
}

TEST_F(InputFieldTest, GivesTheKeysBackHoweverItLosesTheFocus) {
    // Destroying the canvas takes the field along, so it has to stay the last way.
    const std::function<void()> ways[] = {
        [&] { Click({5, 5}); },
        [&] { Press(Key::Escape); },
        [&] { field.interactable = false; },
        [&] { field.SetEnabled(false); },
        [&] { Destroy(canvas); },
    };
    for (const auto& loseFocus : ways) {
        // Two of the ways leave the field switched off; without this the next click could not
        // focus it.
        field.interactable = true;
        field.SetEnabled(true);
        Click(middle);
        ASSERT_TRUE(Input::widgets::KeysCaptured());
        loseFocus();
        Frames();
        EXPECT_FALSE(Input::widgets::KeysCaptured());
    }
}

TEST_F(InputFieldTest, TheFocusPassesBetweenFields) {
    InputField& other = MakeInputField(AddWidget(canvas, "Other"), "");
    other.Object().Rect().SetAnchoredPosition({0, 300});
    Click(other.Position());
    Click(middle);
    Type("a");
    EXPECT_EQ(field.Text(), "a");
    EXPECT_EQ(other.Text(), "");
    // The field that loses the focus must not release the keys that the new one holds.
    EXPECT_TRUE(Input::widgets::KeysCaptured());
}

}  // namespace
}  // namespace engine
