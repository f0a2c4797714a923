#pragma once

#include <map>

#include "engine/render/camera.h"
#include "engine/render/gl/shadow_map.h"

namespace engine::gl {

/// Draws lists of meshes: into a shadow map, and lit into a camera's picture.
class MeshPainter {
public:
    /// `shadowTaps` is how often a pixel reads the shadow map: 1, or 4 for softer edges.
    explicit MeshPainter(int shadowTaps);

    /// Before each picture.
    void FreeUnused() { store.FreeUnused(); }
    void DrawShadows(const MeshList& meshes, const Detail& detail, ShadowMap& shadows,
                     DrawStatistics& statistics);
    /// Into the bound framebuffer, with premultiplied alpha. `shadows` may be null.
    void Draw(const MeshList& meshes, const Detail& detail, const Camera& camera,
              const ShadowMap* shadows, DrawStatistics& statistics);

private:
    const Program& Prepare(const Camera& camera, const ShadowMap* shadows);
    void DrawSolid(const MeshList& meshes, const Detail& detail, const Program& program,
                   DrawStatistics& statistics);
    void DrawBlended(const MeshList& meshes, const Detail& detail, const Program& program, Vec3 eye,
                     DrawStatistics& statistics);

    int shadowTaps;
    MeshStore store;
    Program depthProgram;
    /// By shadow taps and lamps, each compiled when it is first needed.
    std::map<std::pair<int, int>, Program> programs;
};

}  // namespace engine::gl
