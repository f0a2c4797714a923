#pragma once

#include <vector>

#include "engine/render/model/model.h"
#include "engine/render/model/solid.h"
#include "engine/render/picture.h"

/// Takes pictures of models in the game's light. It draws without a graphics driver, so the build
/// needs no display and makes the same portraits everywhere.
namespace bake {

struct Stance {
    /// Degrees from facing the viewer toward facing the picture's right.
    float turn = 0;
    /// The level of detail.
    int level = 0;
    engine::Clip clip;
    /// The share of the clip that has been played.
    float progress = 0;
};

/// A posed model in the world. As in a battle, the viewer is toward +x.
struct Subject {
    std::vector<engine::Triangle> triangles;
    std::vector<engine::Triangle> shadowCasters;
};

Subject Posed(const engine::Model& model, const Stance& stance);

/// A square view without perspective, from `pitch` degrees above the horizon, that the triangles
/// just fill. A view maps the world to clip space.
engine::Mat4 FramingView(std::span<const engine::Triangle> triangles, float pitch);

/// Smooth-edged, on a transparent ground.
engine::Picture Photograph(const Subject& subject, const engine::Mat4& view, engine::Vec2i size);

}  // namespace bake
