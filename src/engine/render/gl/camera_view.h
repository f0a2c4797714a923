#pragma once

#include <array>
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
    /// Triangles after which the meshes drawn so far are sent on, or 0 to send them only when the
    /// picture is needed. A software rasteriser starts on what it is sent, while the rest is still
    /// being prepared.
    int sendEvery = 0;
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

    /// Begins a picture of `size`: its meshes are sent to be drawn, and its flat things laid out.
    /// Changes the bound framebuffer.
    void Start(const Camera& camera, Vec2i size, DrawStatistics& statistics);
    /// Ends the picture begun last, and returns its texture, with premultiplied alpha. Changes the
    /// bound framebuffer.
    GLuint Finish(DrawStatistics& statistics);

private:
    /// Null when the picture has no shadows.
    ShadowMap* AimShadows(const Camera& camera, const Frustum& view, Vec2i size);
    void BeginPicture(const Camera& camera, Vec2i size, Smoothing smoothing);
    void LayOutFlatThings(const Camera& camera, Vec2i size);

    Quality quality;
    MeshPainter& meshPainter;
    BatchPainter& batchPainter;
    const EdgeFilter& edgeFilter;
    DetailBudget budget;
    MeshList meshes;
    Mat4 worldToClip{1};
    /// The flat things behind the meshes' edges and those on top.
    std::array<Batch, 2> flatThings;
    /// Kept from frame to frame for its storage.
    std::vector<FlatThing> things;
    std::optional<ShadowMap> shadowMap;
    std::optional<SceneTarget> target;
};

}  // namespace engine::gl
