/*
 * Makes a camera's picture in two halves, so that other work can go between them. Start gathers
 * the visible meshes, draws their shadows and then the meshes themselves, and fills two batches
 * with flat things. Finish ends the mesh pass, draws those batches over it and returns the
 * texture. Both halves share the target, the batches and `worldToClip`, so each Finish belongs to
 * the Start before it.
 */
#include "engine/render/gl/camera_view.h"

#include <algorithm>
#include <tuple>

#include "engine/core/guard.h"

namespace engine::gl {
namespace {

// Rounding the side up to a step keeps one shadow map while the picture's size changes a little.
constexpr int ShadowSizeStep = 256;
constexpr int MaxShadowSize = 2048;
/// For a software rasteriser: more often costs more in sending than it gains in drawing alongside.
constexpr int SendEvery = 16'000;

/// In the order of drawing, with those that show through meshes at the end.
void FindFlatThingsSeenBy(const Camera& camera, const Frustum& view,
                          std::vector<FlatThing>& things) {
    // Depths are measured from the world's origin, not from the camera; that shifts them all
    // equally and leaves their order alone.
    const Vec3 forward = camera.Object().Forward();
    things.clear();
    FlatRenderer::Active().ForEach([&](const FlatRenderer& renderer) {
        if (!(camera.layers >> renderer.Object().layer & 1)) return;
        Guarded(&renderer, "WorldBounds", [&] {
            const Bounds bounds = renderer.WorldBounds();
            if (!view.Touches(bounds)) return;
            things.push_back({&renderer, glm::dot(bounds.Center(), forward)});
        });
    });
    // The depth is negated to put far things first, so that nearer ones blend over them. Ties keep
    // the order in which they were found.
    std::ranges::stable_sort(things, {}, [](const FlatThing& thing) {
        return std::tuple(thing.renderer->onTop, thing.renderer->sortingOrder, -thing.depth);
    });
}

}  // namespace

Quality Quality::OfDevice() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto names = [&](const char* part) { return name.find(part) != name.npos; };
    if (std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"}, names)) {
        // Several samples to a pixel would cost as much as the rest of the frame.
        return {.triangles = 60'000,
                .smoothing = {.filter = true},
                .shadowTaps = 1,
                .shadowScale = 1.4f,
                .sendEvery = SendEvery};
    }
    // `sendEvery` stays 0 here, so no triangle count makes the meshes go out early.
    return {
        .triangles = 1'000'000, .smoothing = {.samples = 4}, .shadowTaps = 4, .shadowScale = 1.8f};
}

void CameraView::Start(const Camera& camera, Vec2i size, DrawStatistics& statistics) {
    worldToClip = camera.ProjectionMatrix() * camera.ViewMatrix();
    const Frustum view(worldToClip);
    // The order matters: AimShadows needs the bounds of the gathered meshes, and the budget counts
    // casters, so they are found before it chooses.
    meshes.Gather(camera.layers, view);
    meshes.SortNearToFar(camera.Object().Forward());
    ShadowMap* shadows = AimShadows(camera, view, size);
    if (shadows) meshes.FindCasters(Frustum(shadows->WorldToClip()));
    const Detail detail = budget.Choose(meshes);
    if (shadows) meshPainter.DrawShadows(meshes, detail, *shadows, statistics);

    BeginPicture(camera, size, detail.smoothEdges ? quality.smoothing : Smoothing{});
    meshPainter.Draw(meshes, detail, camera, shadows, statistics);
    meshPainter.Send();
    LayOutFlatThings(camera, size);
}

GLuint CameraView::Finish(DrawStatistics& statistics) {
    if (target->EndMeshes(edgeFilter)) {
        ++statistics.drawCalls;
    } else {
        // Other pictures and widgets may have been drawn since it was begun.
        target->Bind();
    }
    // Things behind mesh edges are tested against the meshes' depth, and those on top are not. The
    // batch painter leaves this test to its caller, and it ends up off.
    for (const bool onTop : {false, true}) {
        (onTop ? glDisable : glEnable)(GL_DEPTH_TEST);
        batchPainter.Draw(flatThings[onTop], worldToClip, statistics);
    }
    return target->Resolve();
}

ShadowMap* CameraView::AimShadows(const Camera& camera, const Frustum& view, Vec2i size) {
    if (!camera.lighting.shadows || !meshes.LitBounds()) return nullptr;
    const std::vector<Vec3> corners = view.CornersWithin(*meshes.LitBounds());
    if (corners.empty()) return nullptr;
    // A picture 1000 pixels wide at a scale of 1.4 needs 1400, which is 5.47 steps; rounded up to
    // 6, the side is 1536.
    const int steps = CeilToInt(std::max(size.x, size.y) * quality.shadowScale / ShadowSizeStep);
    const int side = std::min(steps * ShadowSizeStep, MaxShadowSize);
    if (!shadowMap || shadowMap->Size() != side) shadowMap.emplace(side);
    shadowMap->Cover(corners, camera.lighting.towardSun);
    return &*shadowMap;
}

void CameraView::BeginPicture(const Camera& camera, Vec2i size, Smoothing smoothing) {
    if (!target || !target->Is(size, smoothing)) target.emplace(size, smoothing);
    target->Bind();
    const Color color = camera.background.value_or(colors::Clear);
    // The picture holds premultiplied colour, so a red of 1 at alpha 0.5 is cleared to 0.5.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    // glClear obeys the depth mask, and the batch painter leaves it off. Without this line the old
    // depths would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void CameraView::LayOutFlatThings(const Camera& camera, Vec2i size) {
    // The last value is how many pixels one unit covers at distance 1. At 60 degrees and a height
    // of 1080 it is 1.732 * 540, about 935.
    const Viewpoint viewpoint{camera.Position(), camera.Object().Rotation(),
                              camera.ProjectionMatrix()[1][1] * size.y / 2};
    FindFlatThingsSeenBy(camera, Frustum(worldToClip), things);
    for (const bool onTop : {false, true}) {
        Batch& batch = flatThings[onTop];
        batch.Clear();
        for (const FlatThing& thing : things) {
            if (thing.renderer->onTop != onTop) continue;
            Guarded(thing.renderer, "Draw", [&] { thing.renderer->Draw(batch, viewpoint); });
        }
    }
}

}  // namespace engine::gl
