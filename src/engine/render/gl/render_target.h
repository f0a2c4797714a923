#pragma once

#include <optional>

#include "engine/render/gl/edge_filter.h"
#include "engine/render/gl/gl.h"
#include "engine/render/picture.h"

namespace engine::gl {

/// A texture to draw into, in place of the window. Its colours are premultiplied.
class ColorTarget {
public:
    explicit ColorTarget(Vec2i size);

    /// With straight alpha.
    Picture Read() const;

    Vec2i size;
    Texture texture;
    Framebuffer framebuffer;
};

/// How the edges of a camera's picture are smoothed.
struct Smoothing {
    /// To a pixel; none leaves edges hard...
    int samples = 0;
    /// ...unless they are filtered once the meshes are drawn.
    bool filter = false;

    bool operator==(const Smoothing&) const = default;
};

/// Where a camera draws: colour and depth, with smooth edges where it is asked to.
class SceneTarget {
public:
    SceneTarget(Vec2i size, Smoothing smoothing);

    bool Is(Vec2i wantedSize, Smoothing wanted) const {
        return resolved.size == wantedSize && smoothing == wanted;
    }
    /// For the meshes, and then for what is drawn over them.
    void Bind() const;
    /// Filters the edges of the meshes, if it is to, and binds the picture to go on with it. What
    /// is drawn after that has soft edges of its own, and stays sharp. Returns whether it drew.
    bool EndMeshes(const EdgeFilter& filter) const;
    /// The texture with what was drawn. Changes the bound framebuffer.
    GLuint Resolve() const;

private:
    Smoothing smoothing;
    ColorTarget resolved;
    Renderbuffer color;
    Renderbuffer depth;
    Framebuffer multisampled;
    /// The meshes before the filter.
    std::optional<ColorTarget> unfiltered;
};

}  // namespace engine::gl
