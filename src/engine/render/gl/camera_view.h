#pragma once

#include <optional>

#include "engine/render/gl/batch_painter.h"
#include "engine/render/gl/mesh_painter.h"
#include "engine/render/gl/render_target.h"

namespace engine::gl {

/// A sprite, text, line or particle system in view, and how far along the camera's forward axis.
struct FlatThing {
    const FlatRenderer* renderer;
    float depth;
};

/// What the device can afford.
struct Quality {
    /// For the current context.
    static Quality OfDevice();

    /// In one camera's picture.
    int triangles = 0;
    Smoothing smoothing;
    int shadowTaps = 0;
    /// The shadow map's side, as a multiple of the picture's longer one.
    float shadowScale = 0;
};

/// Makes one camera's picture in a texture of its own, and keeps what the next frame can reuse.
class CameraView {
public:
    CameraView(const Quality& quality, MeshPainter& meshPainter, BatchPainter& batchPainter,
               const EdgeFilter& edgeFilter)
        : quality(quality),
          meshPainter(meshPainter),
          batchPainter(batchPainter),
          edgeFilter(edgeFilter),
          budget(quality.triangles) {}

    /// Returns a texture of `size` with premultiplied alpha. Changes the bound framebuffer.
    GLuint Draw(const Camera& camera, Vec2i size, DrawStatistics& statistics);

private:
    /// Null when the picture has no shadows.
    ShadowMap* AimShadows(const Camera& camera, const Frustum& view, Vec2i size);
    void BeginPicture(const Camera& camera, Vec2i size, Smoothing smoothing);
    void DrawFlatThings(const Camera& camera, const Mat4& worldToClip, Vec2i size,
                        DrawStatistics& statistics);

    Quality quality;
    MeshPainter& meshPainter;
    BatchPainter& batchPainter;
    const EdgeFilter& edgeFilter;
    DetailBudget budget;
    MeshList meshes;
    Batch batch;
    /// Kept from frame to frame for its storage.
    std::vector<FlatThing> things;
    std::optional<ShadowMap> shadowMap;
    std::optional<SceneTarget> target;
};

}  // namespace engine::gl
