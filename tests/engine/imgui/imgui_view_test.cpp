#include "engine/imgui/imgui_view.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/render/batch.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget_test.h"

namespace engine {
namespace {

/// Counts the frames in which the game saw the key go down.
struct KeyWatcher : Component {
    int seen = 0;
    void OnUpdate() override { seen += Input::KeyDown(Key::Digit1); }
};

/// Hears the presses that reach the game's widgets.
struct GameWidget : Component, PressHandler {
    int presses = 0;
    void OnPointerDown(const PointerData&) override { ++presses; }
    void OnPointerUp(const PointerData&) override {}
};

/// A window with a button and a text field over a widget of the game that fills the screen.
class ImGuiViewTest : public test::WidgetTest {
protected:
    ImGuiViewTest() {
        Screen::Resize({1080, 1920});
        SceneObject& below = test::AddBox(canvas, "Below", {{0, 0}, Screen::Size()});
        below.Add<Image>().takesPointer = true;
        game = below.Add<GameWidget>();
        keys = canvas.Add<KeyWatcher>();

        SceneObject& layer = CreateCanvas("Panel", 10);
        view = AddWidget(layer, "View").Add<ImGuiView>();
        view->build = [this] {
            ImGui::SetNextWindowPos({100, 200});
            ImGui::SetNextWindowSize({500, 400});
            ImGui::Begin("Window");
            presses += ImGui::Button("Press");
            button = Middle();
            ImGui::InputText("Text", &text);
            field = Middle();
            ImGui::End();
        };
        Frames(2);
    }

    /// Of the last item, in screen units from the bottom left.
    static Vec2 Middle() {
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 max = ImGui::GetItemRectMax();
        return {(min.x + max.x) / 2, Screen::Height() - (min.y + max.y) / 2};
    }

    /// Down and up within one frame, as a quick click comes.
    void QuickTap(Vec2 at) {
        Point(Kind::Move, at);
        input.Push(PointerEvent{Kind::Down, at});
        input.Push(PointerEvent{Kind::Up, at});
        Frames(2);
    }

    void PressKey(Key key) {
        input.Push(KeyEvent{KeyEvent::Kind::Down, key});
        input.Push(KeyEvent{KeyEvent::Kind::Up, key});
        Frames(2);
    }

    Ref<ImGuiView> view;
    Ref<GameWidget> game;
    Ref<KeyWatcher> keys;
    int presses = 0;
    std::string text;
    Vec2 button{0};
    Vec2 field{0};
};

TEST_F(ImGuiViewTest, AQuickTapPressesItsButtonAndStopsThere) {
    QuickTap(button);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(game->presses, 0);

    Tap({900, 100});
    EXPECT_EQ(game->presses, 1) << "outside its window the game hears the press";
    EXPECT_EQ(presses, 1);
}

TEST_F(ImGuiViewTest, ATextFieldTakesTheKeysAndTheGameHearsThemOnlyAfter) {
    PressKey(Key::Digit1);
    EXPECT_EQ(keys->seen, 1);

    QuickTap(field);
    input.Push(TextEvent{"ab"});
    PressKey(Key::Digit1);
    PressKey(Key::Backspace);
    EXPECT_EQ(text, "a");
    EXPECT_EQ(keys->seen, 1) << "the field had the keys";

    PressKey(Key::Escape);
    Tap({900, 100});
    PressKey(Key::Digit1);
    EXPECT_EQ(keys->seen, 2);
}

TEST_F(ImGuiViewTest, DrawsUprightWithinItsClipAndHiddenNotAtAll) {
    Batch batch;
    view->Draw(batch, colors::White);
    ASSERT_FALSE(batch.Runs().empty());
    float top = 0;
    for (const Batch::Vertex& vertex : batch.Vertices()) top = std::max(top, vertex.position.y);
    EXPECT_NEAR(top, Screen::Height() - 200, 1) << "the window's top edge, measured from below";
    // The frame and the title take the whole screen's clip; the contents, the window's own.
    const Rect window{{100, Screen::Height() - 600}, {500, 400}};
    int inside = 0;
    for (const Batch::Run& run : batch.Runs()) {
        EXPECT_NE(run.texture, nullptr);
        ASSERT_TRUE(run.clip);
        inside += window.Contains(run.clip->min) && run.clip->Max().x <= window.Max().x &&
                  run.clip->Max().y <= window.Max().y;
    }
    EXPECT_GT(inside, 0);

    view->shown = false;
    Frames();
    batch.Clear();
    view->Draw(batch, colors::White);
    EXPECT_TRUE(batch.Runs().empty());
    QuickTap(button);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(game->presses, 1);
}

}  // namespace
}  // namespace engine
