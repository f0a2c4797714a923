/*
 * Keeps two depth maps seen from the sun: one with still scenery, and one that starts as a copy of
 * it and gets the moving casters on top. Cover chooses the area and has to come before Draw; when
 * it moves the area it clears the scenery key, which makes the next Draw render the scenery again.
 * Draw otherwise does so only when the key over the still groups changes. Crowds can be replaced
 * by flat discs, drawn together in one call.
 */
#include "engine/render/gl/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::gl {
namespace {

/// Shares of the needed size: what is added on each side, and the most that may lie unused.
constexpr float Margin = 0.04f;
constexpr float MostSlack = 0.4f;
/// How far toward the sun a thing out of view still casts its shadow into view.
constexpr float CasterReach = 60;

/// A level disc of diameter 1 that faces down, as only the far sides of things cast shadows.
SharedMesh MakeBlob() {
    constexpr std::uint32_t Corners = 8;
    auto mesh = std::make_shared<Mesh>();
    for (std::uint32_t i = 0; i < Corners; ++i) {
        const float angle = 2 * Pi * i / Corners;
        mesh->vertices.push_back({.position = Vec3{std::cos(angle), 0, std::sin(angle)} / 2.0f});
        // A fan around corner 0: eight corners give six triangles, from 0 1 2 to 0 6 7.
        if (i >= 2) mesh->indices.insert(mesh->indices.end(), {0, i - 1, i});
    }
    return mesh;
}

std::vector<MeshInstance> BlobsUnder(const std::vector<Bounds>& figures) {
    constexpr float ShareOfWidth = 0.7f;
    constexpr float ShareOfHeight = 0.15f;
    std::vector<MeshInstance> blobs(figures.size());
    for (size_t i = 0; i < figures.size(); ++i) {
        const Vec3 size = figures[i].Size();
        const Vec3 center = figures[i].Center();
        // A figure 1 wide, 1 deep and 2 tall that stands at height 0 gets a disc 0.7 across at
        // height 0.3.
        const float width = ShareOfWidth * (size.x + size.z) / 2;
        blobs[i].rows = {Vec4{width, 0, 0, center.x},
                         Vec4{0, 1, 0, figures[i].min.y + ShareOfHeight * size.y},
                         Vec4{0, 0, width, center.z}};
    }
    return blobs;
}

std::uint64_t SceneryKey(const MeshList& meshes, const Detail& detail) {
    std::uint64_t key = 0;
    for (const MeshGroup& group : meshes.Groups()) {
        if (!group.IsStill() || group.casters.empty()) continue;
        const Mesh* mesh = group.MeshAt(detail.simplification).get();
        // A wrapping sum does not depend on the order of the groups. The mesh's address is part of
        // it, so a change of simplification that picks another mesh changes the key.
        key += group.placement ^ reinterpret_cast<std::uintptr_t>(mesh);
    }
    return key;
}

bool FitsWell(const Bounds& covered, const Bounds& needed) {
    // Slack counts across the map, not in depth, but is measured against the whole diagonal of
    // what is needed: for 30 by 40 by 0 that is 50, so up to 20 may lie unused on either axis.
    const Vec2 slack = covered.Size() - needed.Size();
    return glm::all(glm::lessThanEqual(covered.min, needed.min)) &&
           glm::all(glm::lessThanEqual(needed.max, covered.max)) &&
           std::max(slack.x, slack.y) <= MostSlack * Length(needed.Size());
}

}  // namespace

ShadowMap::Layer::Layer(int size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    SetSampling(GL_LINEAR, GL_LINEAR);
    // The sampler returns the result of a comparison, 1 where the point is no deeper than the map,
    // and linear filtering blends neighbouring results into a soft step.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

ShadowMap::ShadowMap(int size) : size(size), scenery(size), whole(size), blob(MakeBlob()) {}

void ShadowMap::Cover(std::span<const Vec3> points, Vec3 towardSun) {
    // Turns world space so that z runs away from the sun. `points` must not be empty, as the
    // bounds start from the first one.
    const Quat rotation = glm::inverse(LookRotation(-towardSun));
    Bounds needed{rotation * points.front(), rotation * points.front()};
    for (const Vec3& point : points) needed.Include({rotation * point, rotation * point});
    if (rotation == sunRotation && FitsWell(covered, needed)) return;

    const Vec3 margin = needed.Size() * Margin + 0.01f;
    sunRotation = rotation;
    covered = {needed.min - margin, needed.max + margin};
    // Smaller z is nearer the sun, so the reach is taken off the near side. The depth range of -1
    // to 1 is what the mesh shader maps to 0 to 1.
    worldToClip = glm::orthoLH_NO(covered.min.x, covered.max.x, covered.min.y, covered.max.y,
                                  covered.min.z - CasterReach, covered.max.z) *
                  glm::mat4_cast(rotation);
    // The kept scenery was drawn with the old matrix, and the key does not cover the matrix.
    sceneryKey.reset();
}

float ShadowMap::TexelSize() const {
    // The map is square but the area need not be, so this is the coarser of the two directions: 40
    // units over 2000 texels give 0.02.
    return std::max(covered.Size().x, covered.Size().y) / size;
}

void ShadowMap::Draw(const MeshList& meshes, const Detail& detail, const Program& depthProgram,
                     MeshStore& store, DrawStatistics& statistics) {
    const auto drawGroups = [&](auto wanted) {
        for (const MeshGroup& group : meshes.Groups()) {
            if (!wanted(group)) continue;
            // Mirroring reverses the winding, so the front face is switched to keep the culling on
            // the same sides.
            glFrontFace(group.style.mirrored ? GL_CCW : GL_CW);
            store.Draw(group.CasterAt(detail.simplification), group.casters, statistics, true);
        }
        glFrontFace(GL_CW);
    };
    depthProgram.Use();
    depthProgram.Set("worldToClip", worldToClip);
    glViewport(0, 0, size, size);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // Clearing depth obeys this mask, so it has to be on before the clear below.
    glDepthMask(GL_TRUE);
    // With only the far sides in the map, no sunlit surface can shade itself.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);

    // An empty key differs from any number, even the 0 of a scene without scenery, so the first
    // Draw after a reset clears the layer.
    if (const std::uint64_t key = SceneryKey(meshes, detail); sceneryKey != key) {
        sceneryKey = key;
        glBindFramebuffer(GL_FRAMEBUFFER, scenery.framebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        drawGroups([](const MeshGroup& group) { return group.IsStill(); });
    }
    glBindFramebuffer(GL_FRAMEBUFFER, whole.framebuffer);
    // The line before binds the framebuffer for reading as well, so the source has to be bound
    // after it. The copy covers the whole layer, which therefore needs no clear.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scenery.framebuffer);
    glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    drawGroups([&](const MeshGroup& group) {
        return !group.IsStill() && !(detail.blobShadows && group.IsCrowd());
    });
    if (detail.blobShadows) {
        store.Draw(blob, BlobsUnder(meshes.CrowdFigures(Frustum(worldToClip))), statistics, true);
    }
    glCullFace(GL_BACK);
}

}  // namespace engine::gl
