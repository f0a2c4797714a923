#pragma once

#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

/// What keeps the board's pictures in step with its state. The rules know nothing of these.
namespace game {

class BulletFlow;
class PipeLine;

/// Dims all of a piece along with its icon, and holds upright what must not turn with its pipe.
class PieceLook : public engine::Component {
public:
    engine::Ref<PipeLine> piece;
    /// The square that it stands on. It is left behind in a drag, so that the tile below shows.
    engine::Ref<engine::Image> cell;
    /// Takes its colour from the piece's level, and goes out while the piece is dimmed.
    engine::Ref<engine::Image> levelGlow;
    /// Shows together with an end's rate label.
    engine::Ref<engine::Image> ratePlate;
    std::vector<engine::Ref<engine::SceneObject>> upright;

private:
    struct Part {
        engine::Ref<engine::Graphic> graphic;
        engine::Color lit;
    };

    void OnStart() override;
    void OnUpdate() override;

    std::vector<Part> parts;
};

/// Gives a bubble another colour once it carries more than one round.
class BubbleLook : public engine::Component {
public:
    engine::Ref<BulletFlow> bubble;
    engine::Ref<engine::Image> picture;
    const engine::Sprite* single = nullptr;
    const engine::Sprite* several = nullptr;

private:
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override;
};

/// In a battle phase the gauge's needle climbs and trembles, and the sell button fades.
class PressureLook : public engine::Component {
public:
    engine::Ref<engine::SceneObject> needle;
    engine::Ref<engine::CanvasGroup> sellButton;

private:
    void OnUpdate() override;

    /// From 0 at rest to 1 in a battle phase.
    float pressure = 0;
};

}  // namespace game
