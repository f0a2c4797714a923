#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

/// A lamp at its object's position. It casts no shadow, and of the lamps in a camera's view only
/// the strongest few shine.
class Light : public Component {
public:
    Color color;
    float intensity = 1;
    /// Its light fades to nothing at this distance.
    float range = 10;

    static ActiveList<Light>& Active();

private:
    void OnEnable() override { Active().Add(*this, place); }
    void OnDisable() override { Active().Remove(place); }

    ListPlace place;
};

/// The sun and the light from all around. Each camera has its own.
struct Lighting {
    /// Of any length.
    Vec3 towardSun{26, 38, -15};
    Color sun = Color::Hex(0xFFF0D2);
    float sunIntensity = 0.66f;
    /// Falls on what faces up.
    Color sky = Color::Hex(0xE0E6FF);
    /// Falls on what faces down.
    Color ground = Color::Hex(0xD9B8A6);
    float ambientIntensity = 0.68f;
    /// Shadows take away only the sun.
    bool shadows = true;
};

}  // namespace engine
