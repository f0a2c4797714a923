#pragma once

#include <span>
#include <unordered_map>

#include "engine/core/color.h"
#include "engine/render/gl/gl.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"

namespace engine::gl {

/// What differs between the copies of a mesh that one call draws.
struct MeshInstance {
    /// The upper three rows of its matrix.
    glm::mat3x4 rows;
    Color tint;
    /// Its alpha holds 1 for a surface that takes no light.
    Color emission = colors::Clear;
    Color flash = colors::Clear;
};

/// Keeps meshes on the graphics card, from when they are first drawn until they are gone.
class MeshStore {
public:
    /// Sends what is drawn on after every `sendEvery` triangles, unless that is 0.
    explicit MeshStore(int sendEvery = 0) : sendEvery(sendEvery) {}

    /// One call with the program in use; none when there is nothing to draw. `depthOnly` feeds
    /// the program positions alone, and shares each place among the triangles that meet there.
    void Draw(const SharedMesh& mesh, std::span<const MeshInstance> instances,
              DrawStatistics& statistics, bool depthOnly = false);
    /// Sends on what is drawn so far, unless `sendEvery` is 0.
    void Send();
    /// Whether each triangle of `mesh` has one normal and one colour at its three corners.
    bool IsFaceted(const SharedMesh& mesh) { return StoredFor(mesh).faceted; }
    /// Must come before each picture, as a new mesh may have the address of one that is gone.
    void FreeUnused();

private:
    struct Stored {
        explicit Stored(const SharedMesh& mesh);

        std::weak_ptr<const Mesh> source;
        bool faceted;
        VertexArray layout;
        VertexArray depthLayout;
        Buffer vertices;
        Buffer indices;
        Buffer depthIndices;
        StreamBuffer instances;
    };

    Stored& StoredFor(const SharedMesh& mesh) {
        return meshes.try_emplace(mesh.get(), mesh).first->second;
    }

    std::unordered_map<const Mesh*, Stored> meshes;
    int sendEvery;
    int unsent = 0;
};

}  // namespace engine::gl
