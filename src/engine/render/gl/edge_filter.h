#pragma once

#include "engine/render/gl/gl.h"

namespace engine::gl {

/// Smooths the stair steps along the edges of a finished picture. It looks for pixels whose
/// neighbourhood changes sharply, and blends them along the edge that they lie on. Flat areas,
/// which are most of a picture, are copied as they are. It is far cheaper than several samples to a
/// pixel on a software rasteriser, where those cost as much as the rest of the frame.
class EdgeFilter {
public:
    EdgeFilter();

    /// Draws `picture`, a texture of `size` that samples linearly, over the bound viewport.
    void Draw(GLuint picture, Vec2i size) const;

private:
    Program program;
    VertexArray noVertices;
};

}  // namespace engine::gl
