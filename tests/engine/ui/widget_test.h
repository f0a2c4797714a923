#pragma once

#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace test {

/// A child that covers `area`, measured from its parent's bottom left corner.
inline engine::SceneObject& AddBox(engine::SceneObject& parent, std::string name,
                                   engine::Rect area) {
    engine::SceneObject& box = engine::AddWidget(parent, std::move(name), area.size);
    box.Rect().SetAnchor({0, 0});
    box.Rect().SetAnchoredPosition(area.Center());
    return box;
}

/// A test with one canvas, and a pointer whose every action takes a frame.
class WidgetTest : public EngineTest {
protected:
    using Kind = engine::PointerEvent::Kind;

    void Point(Kind kind, engine::Vec2 at) {
        input.Push(engine::PointerEvent{kind, at});
        Frames();
    }
    void Tap(engine::Vec2 at) {
        Point(Kind::Down, at);
        Point(Kind::Up, at);
    }
    /// Leaves the pointer down.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10) {
        Point(Kind::Down, from);
        for (int i = 1; i <= frames; ++i) {
            Point(Kind::Move, engine::Lerp(from, to, static_cast<float>(i) / frames));
        }
    }

    engine::SceneObject& canvas = engine::CreateCanvas("Canvas");
};

}  // namespace test
