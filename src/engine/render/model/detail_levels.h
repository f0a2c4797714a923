#pragma once

#include <span>

#include "engine/render/model/solid.h"

namespace engine {

/// One mesh of all the solids, with two `simpler` levels. The first has no bevels, fewer sides and
/// no trinkets. The second also fuses neighbouring boxes and has no underside; `up` is where the
/// sky is for the solids.
SharedMesh MeshWithDetailLevels(std::span<const Solid> solids, Vec3 up);

}  // namespace engine
