/*
 * Places a mesh's bounds in the world and holds one list for each renderer kind, created on first
 * use.
 */
#include "engine/render/renderer.h"

namespace engine {

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->bounds : Bounds{}).Transformed(Object().WorldMatrix());
}

ActiveList<MeshRenderer>& MeshRenderer::Active() {
    static ActiveList<MeshRenderer> list;
    return list;
}

ActiveList<FlatRenderer>& FlatRenderer::Active() {
    static ActiveList<FlatRenderer> list;
    return list;
}

}  // namespace engine
