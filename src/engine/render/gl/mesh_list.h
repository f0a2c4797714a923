#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/render/gl/frustum.h"
#include "engine/render/gl/mesh_store.h"
#include "engine/render/renderer.h"

namespace engine::gl {

/// What copies must have in common to be drawn in one call.
struct MeshStyle {
    Shading shading = Shading::Standard;
    /// Lets what is behind it show.
    bool blended = false;
    /// Its matrix turns its triangles inside out.
    bool mirrored = false;

    auto operator<=>(const MeshStyle&) const = default;
};

/// The copies of one mesh in one style.
struct MeshGroup {
    /// Frames for which what has moved must rest before it counts as scenery again.
    static constexpr int RestFrames = 300;

    /// Whether there are enough copies that simplifying them pays.
    bool IsCrowd() const { return copies >= 8; }
    bool IsStill() const { return restLeft == 0; }
    /// The mesh to draw when crowds are simplified that many times.
    const SharedMesh& MeshAt(int simplification) const;
    /// The mesh whose shadow stands in for it then.
    const SharedMesh& CasterAt(int simplification) const;

    SharedMesh mesh;
    MeshStyle style;
    int copies = 0;
    std::vector<MeshInstance> seen;
    std::vector<MeshInstance> casters;
    /// Changes when a copy that casts a shadow comes, goes or moves.
    std::uint64_t placement = 0;
    std::optional<std::uint64_t> formerPlacement;
    int restLeft = 2;
};

/// The meshes of one camera's picture, grouped for drawing. It lives from frame to frame, and so
/// learns which groups are scenery.
class MeshList {
public:
    /// Lists the running renderers on `layers`, and finds those in `view`.
    void Gather(std::uint32_t layers, const Frustum& view);
    /// Puts the copies in view in order along `forward`, so that hidden pixels go unshaded.
    void SortNearToFar(Vec3 forward);
    /// Finds those whose shadows fall within `sunView`.
    void FindCasters(const Frustum& sunView);

    /// In the order in which their meshes first appeared.
    const std::vector<MeshGroup>& Groups() const { return groups; }
    /// Around the lit surfaces in view; empty when there are none.
    const std::optional<Bounds>& LitBounds() const { return litBounds; }
    /// The bounds of each figure of the moving crowds that casts a shadow within `sunView`.
    std::vector<Bounds> CrowdFigures(const Frustum& sunView) const;

private:
    struct Caster {
        glm::mat3x4 rows;
        Bounds bounds;
        size_t group;
    };

    void BeginFrame();
    void Add(const MeshRenderer& renderer, const Frustum& view);
    size_t GroupFor(const SharedMesh& mesh, MeshStyle style);

    std::vector<MeshGroup> groups;
    std::map<std::pair<const Mesh*, MeshStyle>, size_t> groupIndex;
    std::vector<Caster> casters;
    std::optional<Bounds> litBounds;
    /// For sorting.
    std::vector<std::pair<float, std::uint32_t>> order;
    std::vector<MeshInstance> sorted;
};

}  // namespace engine::gl
