#pragma once

#include <limits>
#include <vector>

#include "engine/render/line_renderer.h"

namespace game {

/// A turret's range on the ground, as an outline and a translucent fill. A tap on its object's
/// collider toggles it, and any other tap hides it.
class RangeVisualizer : public engine::Component {
public:
    enum class RangeShape { Circle, Square };
    enum class Axis { X, Z };

    /// The unit whose attack radius replaces `range`.
    engine::Ref<engine::SceneObject> owner;
    engine::Ref<engine::LineRenderer> lineRenderer;
    float range = 5;
    int segments = 50;
    RangeShape shape = RangeShape::Circle;
    /// A centre in the world, in place of its object's position.
    bool useCustomMiddlePos = false;
    engine::Vec3 MiddlePos{2.52f, 0.125f, -4.76f};
    /// Extents (min, max) from the centre, in place of `range`.
    bool useCustomX = false;
    bool useCustomZ = false;
    engine::Vec2 customXRange{-5, 5};
    engine::Vec2 customZRange{-5, 5};
    /// Flattens the circle at these places in the world.
    bool useLimitX = false;
    engine::Vec2 worldXLimit{std::numeric_limits<float>::lowest(),
                             std::numeric_limits<float>::max()};
    engine::Color fillColor{1, 1, 1, 0.2f};

    bool IsVisible() const { return isVisible; }
    /// The shape is built as it appears, and does not follow later moves.
    void ToggleRangeVisualizer();
    void Hide() { Show(false); }

private:
    struct Span {
        float radius;
        float offset;
    };

    void OnStart() override;
    void OnUpdate() override;

    bool IsUnderPointer() const;
    void Show(bool shown);
    engine::Vec3 GetCenter() const;
    engine::Vec2 GetAxisRange(Axis axis) const;
    Span GetRadiusAndOffset(Axis axis) const;
    void DrawCircle();
    void DrawSquare();
    /// The fill is a fan around its first corner. All points are relative to the centre.
    void Draw(std::vector<engine::Vec3> outline, const std::vector<engine::Vec3>& fan);

    engine::Ref<engine::MeshRenderer> meshRenderer;
    bool isVisible = false;
};

}  // namespace game
