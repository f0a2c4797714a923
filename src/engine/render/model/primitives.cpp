/*
 * Builds each unit shape on its first call, from a Solid through Triangulate and Weld, and hands
 * out that same shared mesh from then on.
 */
#include "engine/render/model/primitives.h"

#include "engine/render/model/solid.h"

namespace engine {
namespace {

SharedMesh MeshOf(const Solid& solid) {
    return std::make_shared<Mesh>(Weld(Triangulate(solid)));
}

}  // namespace

const SharedMesh& CubeMesh() {
    static const SharedMesh mesh = MeshOf({.kind = Solid::Kind::Box});
    return mesh;
}

const SharedMesh& SphereMesh() {
    static const SharedMesh mesh = MeshOf({.kind = Solid::Kind::Sphere});
    return mesh;
}

const SharedMesh& CylinderMesh() {
    // The radius of 0.5 and the height of 1 are Solid's defaults.
    static const SharedMesh mesh = MeshOf({.kind = Solid::Kind::Cylinder, .sides = 16});
    return mesh;
}

const SharedMesh& ConeMesh() {
    // A cone is a cylinder whose top has shrunk to a point; it keeps the default 12 sides.
    static const SharedMesh mesh = MeshOf({.kind = Solid::Kind::Cylinder, .secondRadius = 0});
    return mesh;
}

const SharedMesh& DiscMesh() {
    static const SharedMesh mesh = MeshOf({.kind = Solid::Kind::Disc, .sides = 32});
    return mesh;
}

const SharedMesh& PlateMesh() {
    static const SharedMesh mesh = MeshOf({.kind = Solid::Kind::Plate});
    return mesh;
}

}  // namespace engine
