/*
 * Estimates the triangles that a picture would cost at each step of detail and takes the first
 * step that fits, remembering it for the next choice.
 */
#include "engine/render/gl/detail.h"

namespace engine::gl {
namespace {

constexpr std::array<Detail, 6> Steps{{
    {0, false, true},
    {1, false, true},
    {1, true, true},
    {2, true, true},
    {3, true, true},
    {3, true, false},
}};
constexpr double ShareToRecover = 0.85;
/// Of a triangle in the shadow map, as against one in the picture.
constexpr double ShadowCost = 0.5;

double Cost(const MeshList& meshes, const Detail& detail) {
    double cost = 0;
    for (const MeshGroup& group : meshes.Groups()) {
        const bool castsAnew = !group.IsStill() && !(detail.blobShadows && group.IsCrowd());
        cost += group.seen.size() * group.MeshAt(detail.simplification)->TriangleCount();
        if (castsAnew) {
            cost += ShadowCost * static_cast<double>(group.casters.size()) *
                    group.CasterAt(detail.simplification)->TriangleCount();
        }
    }
    return cost;
}

}  // namespace

Detail DetailBudget::Choose(const MeshList& meshes) {
    // Steps finer than the current one must fit into 85% of the budget. With 60'000 triangles at
    // step 2, steps 0 and 1 need a cost of at most 51'000, while step 2 may use all 60'000.
    const auto fits = [&](size_t candidate) {
        return Cost(meshes, Steps[candidate]) <=
               triangles * (candidate < step ? ShareToRecover : 1);
    };
    // The last step is taken without a test, so there is a result however large the crowd.
    size_t chosen = 0;
    while (chosen + 1 < Steps.size() && !fits(chosen)) ++chosen;
    step = chosen;
    return Steps[step];
}

}  // namespace engine::gl
