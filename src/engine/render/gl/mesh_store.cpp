#include "engine/render/gl/mesh_store.h"

#include <cstddef>

namespace engine::gl {
namespace {

template <class Items>
void Fill(GLenum target, GLuint buffer, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, std::span(items).size_bytes(), items.data(), usage);
}

}  // namespace

MeshStore::Stored::Stored(const SharedMesh& mesh) : source(mesh) {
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
    const Stored& stored = meshes.try_emplace(mesh.get(), mesh).first->second;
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
