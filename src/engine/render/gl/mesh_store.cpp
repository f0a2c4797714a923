/*
 * Uploads a mesh when it is first drawn and draws its copies with one instanced call. A stored
 * mesh has two vertex arrays over the same vertices and instance data: one with all attributes for
 * lit drawing, one with positions and merged corners for depth. Faceted meshes are first rebuilt
 * over fewer vertices, which works only with shaders that take normal and colour flat from the
 * last corner. Entries are found by the mesh's address and hold it weakly, so stale ones have to
 * be dropped before that address is used again.
 */
#include "engine/render/gl/mesh_store.h"

#include <array>
#include <cstddef>
#include <map>
#include <tuple>

namespace engine::gl {
namespace {

// The byte count comes from a span, so `items` has to be contiguous. The buffer stays bound, and
// the attribute calls that follow rely on that. An index buffer's binding belongs to the bound
// vertex array, so that array has to be bound first.
template <class Items>
void Fill(GLenum target, GLuint buffer, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, std::span(items).size_bytes(), items.data(), usage);
}

// The comparison is exact, and one differing triangle is enough to make the mesh smooth. A mesh
// without a whole triangle counts as faceted, and one or two leftover indices are ignored.
bool Faceted(const Mesh& mesh) {
    const auto same = [&](std::uint32_t a, std::uint32_t b) {
        const MeshVertex& first = mesh.vertices[a];
        const MeshVertex& second = mesh.vertices[b];
        return first.normal == second.normal && first.color == second.color &&
               first.glow == second.glow;
    };
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t* corners = &mesh.indices[i];
        if (!same(corners[0], corners[1]) || !same(corners[0], corners[2])) return false;
    }
    return true;
}

/// The same faceted triangles over fewer corners. A triangle's normal and colour come from its last
/// corner alone, so the other two may be any corner at their place, whatever face it belongs to.
Mesh SharingCorners(const Mesh& mesh) {
    Mesh shared;
    const auto placeOf = [](const MeshVertex& vertex) {
        return std::tuple(vertex.position.x, vertex.position.y, vertex.position.z);
    };
    const auto faceOf = [&](const MeshVertex& vertex) {
        return std::tuple(placeOf(vertex), vertex.normal.x, vertex.normal.y, vertex.normal.z,
                          vertex.color, vertex.glow);
    };
    // `anyAt` finds a vertex for the first two corners of a triangle, where the place is enough;
    // `withFace` finds one for the last corner, where normal, colour and glow have to match too.
    std::map<decltype(placeOf({})), std::uint32_t> anyAt;
    std::map<decltype(faceOf({})), std::uint32_t> withFace;
    const auto add = [&](const MeshVertex& vertex) {
        const auto index = static_cast<std::uint32_t>(shared.vertices.size());
        shared.vertices.push_back(vertex);
        anyAt.try_emplace(placeOf(vertex), index);
        withFace.try_emplace(faceOf(vertex), index);
        return index;
    };
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::array<MeshVertex, 3> corners;
        for (int k = 0; k < 3; ++k) corners[k] = mesh.vertices[mesh.indices[i + k]];
        // Turning the triangle keeps its winding: best where the last corner exists already.
        int turn = 0;
        // Turn k puts corner (k + 2) % 3 last. A square given as 0 1 2 and 0 2 3 comes out as 2 0
        // 1 and 3 0 2: the second triangle ends on corner 2, which is stored with the same face,
        // so four vertices do for both.
        for (int k = 0; k < 3; ++k) {
            if (withFace.contains(faceOf(corners[(k + 2) % 3]))) turn = k;
        }
        // Where no corner can be reused as the last, a new vertex is needed anyway. This puts it
        // at a place that has none yet, so that later triangles can use it for their first two
        // corners.
        for (int k = 0; k < 3 && !withFace.contains(faceOf(corners[(turn + 2) % 3])); ++k) {
            if (!anyAt.contains(placeOf(corners[(k + 2) % 3]))) turn = k;
        }
        for (int k = 0; k < 3; ++k) {
            const MeshVertex& corner = corners[(turn + k) % 3];
            if (k == 2) {
                const auto known = withFace.find(faceOf(corner));
                shared.indices.push_back(known != withFace.end() ? known->second : add(corner));
            } else {
                const auto other = anyAt.find(placeOf(corner));
                shared.indices.push_back(other != anyAt.end() ? other->second : add(corner));
            }
        }
    }
    return shared;
}

/// The same triangles with one corner for each place, as depth needs nothing else. A software
/// rasteriser then transforms each place once, not once for each colour and normal that meet there.
std::vector<std::uint32_t> ByPlace(const Mesh& mesh) {
    std::map<std::tuple<float, float, float>, std::uint32_t> first;
    std::vector<std::uint32_t> indices;
    indices.reserve(mesh.indices.size());
    for (const std::uint32_t index : mesh.indices) {
        const Vec3& place = mesh.vertices[index].position;
        // Keeps the index of the first vertex seen at a place and returns it for later ones. The
        // list stays as long as the mesh's own, so both layouts draw the same count.
        indices.push_back(first.try_emplace({place.x, place.y, place.z}, index).first->second);
    }
    return indices;
}

void SetInstanceAttributes() {
    constexpr GLuint FirstOfInstance = 3;
    // The instance is read as a row of Vec4s: three matrix rows, tint, emission and flash, at
    // locations 3 to 8. A new field has to keep that shape and needs an input in the vertex
    // shader.
    for (GLuint i = 0; i < sizeof(MeshInstance) / sizeof(Vec4); ++i) {
        SetAttribute(FirstOfInstance + i, 4, GL_FLOAT, sizeof(MeshInstance), i * sizeof(Vec4));
        glVertexAttribDivisor(FirstOfInstance + i, 1);
    }
}

}  // namespace

MeshStore::Stored::Stored(const SharedMesh& mesh) : source(mesh), faceted(Faceted(*mesh)) {
    glBindVertexArray(layout);
    const Mesh sharing = faceted ? SharingCorners(*mesh) : Mesh{};
    const Mesh& drawn = faceted ? sharing : *mesh;
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, drawn.indices, GL_STATIC_DRAW);
    Fill(GL_ARRAY_BUFFER, vertices, drawn.vertices, GL_STATIC_DRAW);
    SetAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    // Four bytes are read from `color` on, and the shader takes the fourth as the glow, so this
    // depends on how MeshVertex lays them out.
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    SetInstanceAttributes();

    glBindVertexArray(depthLayout);
    // These indices point into the shared vertex buffer, so they have to be made from `drawn`; the
    // source mesh may number its corners differently.
    Fill(GL_ELEMENT_ARRAY_BUFFER, depthIndices, ByPlace(drawn), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    SetAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    SetInstanceAttributes();
}

void MeshStore::Draw(const SharedMesh& mesh, std::span<const MeshInstance> instances,
                     DrawStatistics& statistics, bool depthOnly) {
    // Leaving before the lookup means that a mesh with nothing to draw is not uploaded.
    if (instances.empty() || mesh->TriangleCount() == 0) return;
    Stored& stored = StoredFor(mesh);
    const int count = static_cast<int>(instances.size());
    glBindVertexArray(depthOnly ? stored.depthLayout : stored.layout);
    stored.instances.Fill(GL_ARRAY_BUFFER, instances);
    glDrawElementsInstanced(GL_TRIANGLES, mesh->TriangleCount() * 3, GL_UNSIGNED_INT, nullptr,
                            count);
    ++statistics.drawCalls;
    statistics.triangles += mesh->TriangleCount() * count;
    // Without sending in parts nothing would ever take the count back to 0.
    if (sendEvery == 0) return;
    unsent += mesh->TriangleCount() * count;
    // The check follows a whole call, so a call is not split: with `sendEvery` at 1000, two calls
    // of 600 triangles are sent together at 1200.
    if (unsent >= sendEvery) Send();
}

void MeshStore::Send() {
    if (sendEvery == 0 || unsent == 0) return;
    glFlush();
    unsent = 0;
}

void MeshStore::FreeUnused() {
    std::erase_if(meshes, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace engine::gl
