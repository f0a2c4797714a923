/*
 * Sorts the renderers of one camera into groups that share a mesh and a style, and keeps those
 * groups from frame to frame to learn which stand still. `Gather` starts the frame and fills the
 * groups with the copies in view, while shadow casters go to a list of their own. `SortNearToFar`,
 * `FindCasters` and `CrowdFigures` then work on that result, so they come after it.
 */
#include "engine/render/gl/mesh_list.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace engine::gl {
namespace {

std::uint64_t Hash(const glm::mat3x4& rows) {
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(&rows), sizeof rows});
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}

}  // namespace

// Follows the chain of simpler meshes, and stops early where it ends. At a simplification of 2, a
// moving crowd goes two steps down and a still one goes one; a group of fewer than eight copies
// keeps its full mesh.
const SharedMesh& MeshGroup::MeshAt(int simplification) const {
    const SharedMesh* chosen = &mesh;
    // The eye rests on scenery, so that gives way one step later.
    for (int i = IsStill() ? 1 : 0; IsCrowd() && i < simplification && (*chosen)->simpler; ++i) {
        chosen = &(*chosen)->simpler;
    }
    return *chosen;
}

const SharedMesh& MeshGroup::CasterAt(int simplification) const {
    // The sun's view of a moving crowd is coarser than the camera's, and its shadows soft.
    return MeshAt(IsStill() ? simplification : simplification + 1);
}

void MeshList::Gather(std::uint32_t layers, const Frustum& view) {
    BeginFrame();
    MeshRenderer::Active().ForEach([&](const MeshRenderer& renderer) {
        const bool shows = renderer.mesh && renderer.material.color.a > 0;
        if (shows && (layers >> renderer.Object().layer & 1)) Add(renderer, view);
    });
    for (MeshGroup& group : groups) {
        // A new group has no former placement and so does not count as moved: its `restLeft` of 2
        // makes it still at its second `Gather`, without the long wait that follows a move.
        const bool moved = group.formerPlacement.value_or(group.placement) != group.placement;
        group.restLeft = moved ? MeshGroup::RestFrames : std::max(group.restLeft - 1, 0);
    }
}

void MeshList::BeginFrame() {
    // Drops groups that got no copies in the last frame. Erasing shifts the positions that the
    // index holds, so it is built again.
    if (std::erase_if(groups, [](const MeshGroup& group) { return group.copies == 0; }) > 0) {
        groupIndex.clear();
        for (size_t i = 0; i < groups.size(); ++i) {
            groupIndex[{groups[i].mesh.get(), groups[i].style}] = i;
        }
    }
    for (MeshGroup& group : groups) {
        group.copies = 0;
        group.seen.clear();
        group.casters.clear();
        group.formerPlacement = std::exchange(group.placement, 0);
    }
    casters.clear();
    litBounds.reset();
}

void MeshList::Add(const MeshRenderer& renderer, const Frustum& view) {
    const Material& material = renderer.material;
    const Mat4& matrix = renderer.Object().WorldMatrix();
    const bool additive = material.shading == Shading::Additive;
    const bool unlit = additive || material.shading == Shading::Unlit;
    const MeshStyle style{material.shading, additive || material.color.a < 1,
                          glm::determinant(glm::mat3(matrix)) < 0};
    const size_t index = GroupFor(renderer.mesh, style);
    // Taken after `GroupFor`, which may add a group and so move them all to new storage.
    MeshGroup& group = groups[index];
    // Counted before the test against the view, so that turning the camera does not change what is
    // a crowd.
    ++group.copies;

    // Transposed, each vector holds one row of the matrix, with the translation in its `w`.
    const glm::mat3x4 rows(glm::transpose(matrix));
    const Bounds bounds = renderer.mesh->bounds.Transformed(matrix);
    // Something out of view can still throw its shadow into it, so casters are listed before the
    // view is tested.
    if (renderer.castsShadow && !style.blended) {
        casters.push_back({rows, bounds, index});
        // A sum does not depend on the order in which the renderers come.
        group.placement += Hash(rows);
    }
    if (!view.Touches(bounds)) return;
    // The emission's alpha serves as a flag: 1 for unlit, 0 for lit.
    group.seen.push_back(
        {rows, material.color, material.emission.WithAlpha(unlit), renderer.flash});
    if (unlit) return;
    if (!litBounds) litBounds = bounds;
    litBounds->Include(bounds);
}

size_t MeshList::GroupFor(const SharedMesh& mesh, MeshStyle style) {
    // The index stored for a new key is the place that the group added just below will take.
    const auto [entry, isNew] = groupIndex.try_emplace({mesh.get(), style}, groups.size());
    if (isNew) {
        groups.emplace_back().mesh = mesh;
        groups.back().style = style;
    }
    return entry->second;
}

void MeshList::SortNearToFar(Vec3 forward) {
    const auto depth = [&](const MeshInstance& copy) {
        // The eye's own depth is left out, as it would shift all copies alike.
        return glm::dot(Vec3{copy.rows[0].w, copy.rows[1].w, copy.rows[2].w}, forward);
    };
    // As a stable sort, but in storage kept from frame to frame: ties keep their order. A copy
    // whose place is not a number goes last, rather than breaking the order.
    for (MeshGroup& group : groups) {
        order.clear();
        for (std::uint32_t i = 0; i < group.seen.size(); ++i) {
            const float away = depth(group.seen[i]);
            order.emplace_back(std::isnan(away) ? std::numeric_limits<float>::infinity() : away, i);
        }
        std::ranges::sort(order);
        sorted.assign(group.seen.begin(), group.seen.end());
        for (size_t k = 0; k < order.size(); ++k) group.seen[k] = sorted[order[k].second];
    }
}

// Adds to lists that `BeginFrame` empties, so a second call in the same frame would list casters
// twice.
void MeshList::FindCasters(const Frustum& sunView) {
    for (const Caster& caster : casters) {
        if (!sunView.Touches(caster.bounds)) continue;
        groups[caster.group].casters.emplace_back().rows = caster.rows;
    }
}

std::vector<Bounds> MeshList::CrowdFigures(const Frustum& sunView) const {
    // A figure's parts are enabled together, so they follow each other in the list. The next
    // figure begins where the first part comes again, or with a part that stands apart.
    std::vector<Bounds> figures;
    size_t firstPart = 0;
    for (const Caster& part : casters) {
        if (!groups[part.group].IsCrowd() || groups[part.group].IsStill()) continue;
        // With overlapping parts of groups 5, 6, 5, 6, the second 5 starts a new figure, which
        // gives two.
        if (!figures.empty() && part.group != firstPart && Overlap(figures.back(), part.bounds)) {
            figures.back().Include(part.bounds);
        } else {
            figures.push_back(part.bounds);
            firstPart = part.group;
        }
    }
    // Tested once the figures are whole, so one that reaches into the sun's view by a single part
    // keeps its full bounds.
    std::erase_if(figures, [&](const Bounds& figure) { return !sunView.Touches(figure); });
    return figures;
}

}  // namespace engine::gl
