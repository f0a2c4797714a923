#pragma once

#include <array>
#include <map>
#include <optional>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/gl/shadow_map.h"

namespace engine::gl {

/// Draws lists of meshes: into a shadow map, and lit into a camera's picture.
class MeshPainter {
public:
    /// `shadowTaps` is how often a pixel reads the shadow map: 1, or 4 for softer edges.
    /// `sendEvery` is as in `Quality`.
    MeshPainter(int shadowTaps, int sendEvery);

    /// Before each picture.
    void FreeUnused() { store.FreeUnused(); }
    void DrawShadows(const MeshList& meshes, const Detail& detail, ShadowMap& shadows,
                     DrawStatistics& statistics);
    /// Into the bound framebuffer, with premultiplied alpha. `shadows` may be null.
    void Draw(const MeshList& meshes, const Detail& detail, const Camera& camera,
              const ShadowMap* shadows, DrawStatistics& statistics);
    /// Sends on what is drawn so far, where sending in parts is asked for.
    void Send() { store.Send(); }

private:
    /// By whether the shadow map is read only at the corners (for simplified crowds, whose figures
    /// are small), then for smooth meshes and for faceted ones, which take their light from one
    /// corner.
    using Programs = std::array<std::array<const Program*, 2>, 2>;
    /// A blended copy, and how far it is from the eye.
    struct Copy {
        const MeshGroup* group;
        const MeshInstance* instance;
        float distance;
    };

    Programs Prepare(const Camera& camera, const ShadowMap* shadows);
    /// Uses the program for `mesh`, and sets `style` in it unless it is set already.
    void Aim(const MeshGroup& group, const Detail& detail, const Programs& programs);
    void DrawSolid(const MeshList& meshes, const Detail& detail, const Programs& programs,
                   DrawStatistics& statistics);
    void DrawBlended(const MeshList& meshes, const Detail& detail, const Programs& programs,
                     Vec3 eye, DrawStatistics& statistics);

    int shadowTaps;
    MeshStore store;
    Program depthProgram;
    /// By shadow taps, where they are read, lamps and facets, each compiled when it is first
    /// needed.
    std::map<std::tuple<int, bool, int, bool>, Program> programs;
    const Program* aimedProgram = nullptr;
    std::optional<MeshStyle> aimedStyle;
    // Kept from frame to frame for their storage.
    std::vector<const MeshGroup*> solid;
    std::vector<Copy> copies;
    std::vector<MeshInstance> run;
};

}  // namespace engine::gl
