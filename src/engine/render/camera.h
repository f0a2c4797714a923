#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/color.h"
#include "engine/render/light.h"
#include "engine/scene/rect_transform.h"

namespace engine {

/// Shows the world, looking along its object's z axis, in a part of the screen. Cameras and
/// canvases are drawn in one order, so a camera can show a model between two layers of widgets.
class Camera : public Component {
public:
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Above 0: there is no perspective, and this is half the height that is seen.
    float orthographicSize = 0;
    float nearPlane = 0.3f;
    float farPlane = 200;
    /// The widget whose rectangle it draws into; the whole screen when empty.
    Ref<RectTransform> viewport;
    /// Without one, what was drawn before shows through.
    std::optional<Color> background;
    /// A bit for each layer that it sees.
    std::uint32_t layers = ~0u;
    /// At an equal order, cameras lie under canvases.
    int sortOrder = 0;
    Lighting lighting;

    /// The first running camera whose object is tagged "MainCamera"; empty when there is none.
    static Ref<Camera> Main();
    static ActiveList<Camera>& Active();

    /// In screen units.
    Rect ViewportRect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    /// Screen units, with the distance in front of the camera as z.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 screenPoint) const;
    Ray ScreenRay(Vec2 screenPoint) const;

private:
    void OnEnable() override { Active().Add(*this, place); }
    void OnDisable() override { Active().Remove(place); }

    ListPlace place;
};

}  // namespace engine
