/*
 * Stores named vectors of four, in which a texture's scale and offset share one entry.
 */
#include "engine/render/material.h"

namespace engine {

Vec4 Material::Property(std::string_view property) const {
    const auto found = properties.find(property);
    return found == properties.end() ? Vec4{0} : found->second;
}

void Material::SetProperty(std::string_view property, Vec4 value) {
    properties.insert_or_assign(std::string(property), value);
}

// Writes x and y only; an offset set earlier survives in z and w.
void Material::SetTextureScale(std::string_view texture, Vec2 scale) {
    const Vec4 old = Property(texture);
    SetProperty(texture, {scale, old.z, old.w});
}

// Writes z and w only; a scale never set stays zero.
void Material::SetTextureOffset(std::string_view texture, Vec2 offset) {
    const Vec4 old = Property(texture);
    SetProperty(texture, {old.x, old.y, offset});
}

}  // namespace engine
