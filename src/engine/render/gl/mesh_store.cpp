#include "engine/render/gl/mesh_store.h"

#include <cstddef>

namespace engine::gl {
namespace {

template <class Items>
void Fill(GLenum target, GLuint buffer, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, std::span(items).size_bytes(), items.data(), usage);
}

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

}  // namespace

MeshStore::Stored::Stored(const SharedMesh& mesh) : source(mesh), faceted(Faceted(*mesh)) {
    glBindVertexArray(layout);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh->indices, GL_STATIC_DRAW);
    Fill(GL_ARRAY_BUFFER, vertices, mesh->vertices, GL_STATIC_DRAW);
    SetAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));

    constexpr GLuint FirstOfInstance = 3;
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (GLuint i = 0; i < sizeof(MeshInstance) / sizeof(Vec4); ++i) {
        SetAttribute(FirstOfInstance + i, 4, GL_FLOAT, sizeof(MeshInstance), i * sizeof(Vec4));
        glVertexAttribDivisor(FirstOfInstance + i, 1);
    }
}

void MeshStore::Draw(const SharedMesh& mesh, std::span<const MeshInstance> instances,
                     DrawStatistics& statistics) {
    if (instances.empty() || mesh->TriangleCount() == 0) return;
    const Stored& stored = StoredFor(mesh);
    const int count = static_cast<int>(instances.size());
    glBindVertexArray(stored.layout);
    Fill(GL_ARRAY_BUFFER, stored.instances, instances, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, mesh->TriangleCount() * 3, GL_UNSIGNED_INT, nullptr,
                            count);
    ++statistics.drawCalls;
    statistics.triangles += mesh->TriangleCount() * count;
}

void MeshStore::FreeUnused() {
    std::erase_if(meshes, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace engine::gl
