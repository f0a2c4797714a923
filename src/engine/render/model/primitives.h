#pragma once

#include "engine/render/mesh.h"

/// White meshes for code to scale and tint. Each is centred on the origin and one unit across.
namespace engine {

const SharedMesh& CubeMesh();
const SharedMesh& SphereMesh();
/// Upright.
const SharedMesh& CylinderMesh();
/// Its tip is at the top.
const SharedMesh& ConeMesh();
/// These two lie flat and face up.
const SharedMesh& DiscMesh();
const SharedMesh& PlateMesh();

}  // namespace engine
