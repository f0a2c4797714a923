/*
 * Shows a range on the ground as a closed outline and a filled mesh, both built when the shape is
 * switched on. A press is tested with a ray from the camera, and its result chooses between
 * toggling and hiding. Toggling sets the visibility first and then builds a circle or a square
 * from the extents of the two axes. Both builders make points relative to the centre, which the
 * drawing step then brings to their place in the world.
 */
#include "battle/turrets/range_visualizer.h"

#include <algorithm>
#include <cmath>

#include "battle/units/unit.h"
#include "engine/core/input.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "game_data/constants/game_layer.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {

// Every triangle shares corner 0, so n corners give n - 2 triangles: four give (0, 1, 2) and (0,
// 2, 3). Writing the test as i + 1 < size keeps it right for an empty list, where size - 1 would
// wrap around.
engine::SharedMesh FanMesh(const std::vector<Vec3>& corners) {
    auto mesh = std::make_shared<engine::Mesh>();
    for (const Vec3& corner : corners) mesh->vertices.push_back({.position = corner});
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
        mesh->indices.insert(mesh->indices.end(), {0, i, i + 1});
    }
    mesh->ComputeBounds();
    return mesh;
}

}  // namespace

void RangeVisualizer::OnStart() {
    // The radius is read once, so a later change of the unit's radius does not reach the drawing.
    if (const auto unit = owner ? owner->Get<Unit>() : nullptr) range = unit->GetAtkRadius();
    if (!lineRenderer) lineRenderer = Object().Add<engine::LineRenderer>();
    meshRenderer = Object().AddChild("RangeFillMesh").Add<engine::MeshRenderer>();
    meshRenderer->material.shading = engine::Shading::Unlit;
    meshRenderer->castsShadow = false;
    Hide();
}

void RangeVisualizer::OnUpdate() {
    if (!engine::Input::PointerDown()) return;
    if (IsUnderPointer()) {
        ToggleRangeVisualizer();
    } else {
        Hide();
    }
}

bool RangeVisualizer::IsUnderPointer() const {
    const Vec2 pointer = engine::Input::PointerPosition();
    const auto camera = engine::Camera::Main();
    // A press on a widget counts as a press elsewhere, and so hides the range.
    if (!camera || engine::WidgetAt(pointer)) return false;
    const auto hit = engine::Raycast(camera->ScreenRay(pointer), engine::Unlimited,
                                     engine::MaskOf(GameLayer::Player));
    return hit && &hit->collider->Object() == &Object();
}

void RangeVisualizer::ToggleRangeVisualizer() {
    Show(!isVisible);
    // Show leaves the flag false until OnStart has made the renderers, so this also stops a toggle
    // that comes too early.
    if (!isVisible) return;
    meshRenderer->material.color = fillColor;
    if (shape == RangeShape::Square) {
        DrawSquare();
    } else {
        DrawCircle();
    }
}

void RangeVisualizer::Show(bool shown) {
    if (!meshRenderer) return;
    isVisible = shown;
    lineRenderer->SetEnabled(shown);
    meshRenderer->SetEnabled(shown);
}

Vec3 RangeVisualizer::GetCenter() const {
    return useCustomMiddlePos ? MiddlePos : Position();
}

Vec2 RangeVisualizer::GetAxisRange(Axis axis) const {
    if (axis == Axis::X && useCustomX) return customXRange;
    if (axis == Axis::Z && useCustomZ) return customZRange;
    return {-range, range};
}

RangeVisualizer::Span RangeVisualizer::GetRadiusAndOffset(Axis axis) const {
    const Vec2 extent = GetAxisRange(axis);
    // An extent of (-2, 6) gives a radius of 4 and an offset of 2; a plain range of 5 gives 5 and
    // 0.
    return {(extent.y - extent.x) / 2, (extent.x + extent.y) / 2};
}

void RangeVisualizer::DrawCircle() {
    const Span across = GetRadiusAndOffset(Axis::X);
    const Span along = GetRadiusAndOffset(Axis::Z);
    const float centerX = GetCenter().x;
    const int steps = std::max(segments, 3);

    std::vector<Vec3> outline;
    for (int i = 0; i <= steps; ++i) {
        // The last step wraps to angle 0 and repeats the first point exactly, which closes the
        // outline without a rounding gap.
        const float angle = 2 * engine::Pi * static_cast<float>(i % steps) / steps;
        float x = across.offset + across.radius * std::cos(angle);
        // The limits are places in the world, so x is moved there and back. With the centre at 2
        // and an upper limit of 4, an x of 5 becomes 7, is cut to 4 and returns as 2.
        if (useLimitX) x = std::clamp(centerX + x, worldXLimit.x, worldXLimit.y) - centerX;
        outline.emplace_back(x, 0, along.offset + along.radius * std::sin(angle));
    }
    std::vector<Vec3> fan{Vec3{0}};
    fan.insert(fan.end(), outline.begin(), outline.end());
    Draw(std::move(outline), fan);
}

void RangeVisualizer::DrawSquare() {
    const Vec2 x = GetAxisRange(Axis::X);
    const Vec2 z = GetAxisRange(Axis::Z);
    const std::vector<Vec3> corners{
        {x[0], 0, z[0]}, {x[0], 0, z[1]}, {x[1], 0, z[1]}, {x[1], 0, z[0]}};
    std::vector<Vec3> outline = corners;
    outline.push_back(corners.front());
    Draw(std::move(outline), corners);
}

void RangeVisualizer::Draw(std::vector<Vec3> outline, const std::vector<Vec3>& fan) {
    const Vec3 center = GetCenter();
    // The outline is stored in world coordinates, while the fill stays relative and is placed
    // through its object.
    for (Vec3& point : outline) point += center;
    lineRenderer->points = std::move(outline);
    meshRenderer->mesh = FanMesh(fan);
    meshRenderer->Object().SetPosition(center);
}

}  // namespace game
