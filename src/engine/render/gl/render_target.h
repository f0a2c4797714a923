#pragma once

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

/// Where a camera draws: colour and depth, with several samples to a pixel for smooth edges.
class SceneTarget {
public:
    /// No `samples` leaves the edges hard.
    SceneTarget(Vec2i size, int samples);

    bool Is(Vec2i wantedSize, int wantedSamples) const {
        return resolved.size == wantedSize && samples == wantedSamples;
    }
    void Bind() const;
    /// The texture with what was drawn. Changes the bound framebuffer.
    GLuint Resolve() const;

private:
    int samples;
    ColorTarget resolved;
    Renderbuffer color;
    Renderbuffer depth;
    Framebuffer multisampled;
};

}  // namespace engine::gl
