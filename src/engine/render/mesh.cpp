/*
 * Derives bounds and smooth normals from the vertices and indices.
 */
#include "engine/render/mesh.h"

namespace engine {

void Mesh::ComputeBounds() {
    // Starts at a vertex, since starting at the origin would stretch the bounds of a mesh that
    // lies away from it.
    bounds = vertices.empty() ? Bounds{} : Bounds{vertices[0].position, vertices[0].position};
    for (const MeshVertex& vertex : vertices) bounds.Include({vertex.position, vertex.position});
}

void Mesh::ComputeNormals() {
    for (MeshVertex& vertex : vertices) vertex.normal = Vec3{0};
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        MeshVertex& a = vertices.at(indices[i]);
        MeshVertex& b = vertices.at(indices[i + 1]);
        MeshVertex& c = vertices.at(indices[i + 2]);
        // Its length is twice the triangle's area, so larger triangles weigh more in a shared
        // corner.
        const Vec3 byArea = glm::cross(b.position - a.position, c.position - a.position);
        for (MeshVertex* corner : {&a, &b, &c}) corner->normal += byArea;
    }
    for (MeshVertex& vertex : vertices) {
        const float length = Length(vertex.normal);
        // A vertex without any triangle area around it would divide by zero.
        vertex.normal = length > 0 ? vertex.normal / length : Up;
    }
}

}  // namespace engine
