#pragma once

#include <memory>

#include "engine/render/batch.h"
#include "engine/render/graphics.h"

namespace engine::gl {

/// Draws batches with OpenGL. It uploads each texture when it is first drawn with, and the glyph
/// sheet whenever that has changed. It needs a current context for as long as it lives.
class BatchPainter {
public:
    BatchPainter();
    ~BatchPainter();

    /// Draws into the bound framebuffer and viewport, with premultiplied alpha, and adds to
    /// `statistics`. The depth test and the scissor are the caller's; clips narrow that scissor. It
    /// leaves blending on, and culling and depth writes off. A texture that cannot be read is one
    /// failure, and what is painted with it stays unseen.
    void Draw(const Batch& batch, const Mat4& viewProjection, DrawStatistics& statistics);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace engine::gl
