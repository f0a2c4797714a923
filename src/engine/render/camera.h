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
    /// What `WorldToScreen` works out from the camera alone, kept for as long as the camera's
    /// place, turn, lens and viewport stay as they were: a frame asks it for every bar and text.
    struct View {
        Vec3 position{0};
        Quat rotation = NoRotation;
        Rect area;
        float fieldOfView = 0;
        float orthographicSize = 0;
        bool known = false;
        /// What the viewport's rectangle on the screen was worked out from.
        const RectTransform* viewport = nullptr;
        Rect viewportLocal;
        Mat4 viewportMatrix{0};
        Quat inverseRotation = NoRotation;
        /// The viewport's size, at least one unit a side.
        Vec2 size{1};
        float halfHeightPerDistance = 0;
    };

    void OnEnable() override { Active().Add(*this, place); }
    void OnDisable() override { Active().Remove(place); }
    const View& CurrentView() const;
    /// The same as `ViewportRect`.
    Rect ViewedArea() const;

    ListPlace place;
    mutable View view;
};

}  // namespace engine
