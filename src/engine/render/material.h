#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

enum class Shading {
    /// Meshes take the light; everything else is drawn as it is.
    Standard,
    /// Takes no light, and is seen from both sides.
    Unlit,
    /// Adds its colour to what lies behind.
    Additive,
    Grayscale,
    /// An image that leaves a hole at "_HoleCenter" of "_HoleSize", in fractions of the screen.
    Spotlight,
};

/// How a surface is drawn. A plain value: each renderer has its own.
struct Material {
    std::string name;
    Shading shading = Shading::Standard;
    /// Multiplies the surface's own colours. An alpha below 1 lets what is behind show through.
    Color color;
    /// Is added after the light.
    Color emission = colors::Clear;

    /// A property that was never set is zero. A line reads "_MainTex" and "_Noise" as the scale
    /// (x, y) and the offset (z, w) of its two textures.
    Vec4 Property(std::string_view property) const;
    void SetProperty(std::string_view property, Vec4 value);
    void SetTextureScale(std::string_view texture, Vec2 scale);
    void SetTextureOffset(std::string_view texture, Vec2 offset);

    std::map<std::string, Vec4, std::less<>> properties;
};

}  // namespace engine
