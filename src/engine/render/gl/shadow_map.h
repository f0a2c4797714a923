#pragma once

#include <optional>

#include "engine/render/gl/detail.h"

namespace engine::gl {

/// The depths that the sun sees, over just the ground that one camera sees. Scenery is drawn into
/// it once and kept, so a frame pays only for what moves.
class ShadowMap {
public:
    /// Of `size` by `size` texels.
    explicit ShadowMap(int size);

    /// Aims it at the space around `points`. It stays as it is while that still fits well, which
    /// keeps the edges of shadows from crawling.
    void Cover(std::span<const Vec3> points, Vec3 towardSun);
    /// With `depthProgram`, which takes "worldToClip". Changes the framebuffer and the viewport.
    void Draw(const MeshList& meshes, const Detail& detail, const Program& depthProgram,
              MeshStore& store, DrawStatistics& statistics);

    int Size() const { return size; }
    const Mat4& WorldToClip() const { return worldToClip; }
    /// In world units.
    float TexelSize() const;
    /// For a shadow sampler.
    GLuint Depths() const { return whole.texture; }

private:
    struct Layer {
        explicit Layer(int size);

        Texture texture;
        Framebuffer framebuffer;
    };

    int size;
    Layer scenery;
    Layer whole;
    /// Tells one content of `scenery` from another; empty when it has to be drawn.
    std::optional<std::uint64_t> sceneryKey;
    SharedMesh blob;
    Quat sunRotation = NoRotation;
    /// Along the sun's axes.
    Bounds covered;
    Mat4 worldToClip{1};
};

}  // namespace engine::gl
