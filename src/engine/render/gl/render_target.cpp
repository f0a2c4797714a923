/*
 * Sets up the textures and framebuffers a camera draws into, and reads pictures back. A scene
 * target works in one of three ways: straight into its final texture, into multisampled buffers
 * that Resolve copies there, or into a separate texture that EndMeshes filters into it. The
 * expected order is Bind, the meshes, EndMeshes, what lies over them, then Resolve.
 */
#include "engine/render/gl/render_target.h"

#include <algorithm>

namespace engine::gl {
namespace {

// Attaches to the framebuffer that is bound at the time, so the caller binds it first. With 0
// samples the storage is an ordinary one.
void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, Vec2i size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void Straighten(Picture::Pixel& pixel) {
    if (pixel[3] == 255) return;
    // Added light has colour but no alpha, and needs some to survive the division.
    const int alpha = *std::ranges::max_element(pixel);
    if (alpha == 0) return;
    for (int i = 0; i < 3; ++i) pixel[i] = (pixel[i] * 255 + alpha / 2) / alpha;
    pixel[3] = alpha;
}

}  // namespace

ColorTarget::ColorTarget(Vec2i size) : size(size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetSampling(GL_NEAREST, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

Picture ColorTarget::Read() const {
    Picture picture(size);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL returns the bottom row first, so rows are swapped end for end; with an odd height the
    // middle one stays.
    for (int y = 0; y < size.y / 2; ++y) {
        Picture::Pixel* row = &picture.At(0, y);
        std::swap_ranges(row, row + size.x, &picture.At(0, size.y - 1 - y));
    }
    std::ranges::for_each(picture.pixels, Straighten);
    return picture;
}

SceneTarget::SceneTarget(Vec2i size, Smoothing smoothing) : smoothing(smoothing), resolved(size) {
    const int samples = smoothing.samples;
    if (samples == 0 && smoothing.filter) {
        // This has to exist before Bind is called below, as Bind picks the framebuffer by it. The
        // filter applies only without samples; if both are asked for, the samples win.
        unfiltered.emplace(size);
        glBindTexture(GL_TEXTURE_2D, unfiltered->texture);
        SetSampling(GL_LINEAR, GL_LINEAR);
        // The picture keeps the depths of the meshes, for what is drawn over them.
        Bind();
        Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, size, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, resolved.framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        return;
    }
    Bind();
    if (samples > 0) Attach(GL_COLOR_ATTACHMENT0, color, GL_RGBA8, size, samples);
    Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, size, samples);
}

// With a filter this leads back to the unfiltered texture even after EndMeshes, and what is drawn
// there then does not reach the picture unless it is filtered again.
void SceneTarget::Bind() const {
    const GLuint framebuffer = smoothing.samples > 0 ? GLuint{multisampled}
                               : unfiltered          ? GLuint{unfiltered->framebuffer}
                                                     : GLuint{resolved.framebuffer};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, resolved.size.x, resolved.size.y);
}

bool SceneTarget::EndMeshes(const EdgeFilter& filter) const {
    if (!unfiltered) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, resolved.framebuffer);
    glViewport(0, 0, resolved.size.x, resolved.size.y);
    filter.Draw(unfiltered->texture, resolved.size);
    return true;
}

GLuint SceneTarget::Resolve() const {
    if (smoothing.samples > 0) {
        // A multisampled source needs rectangles of equal size. Depth is not copied, so the result
        // is for its colours only.
        const Vec2i size = resolved.size;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.framebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    return resolved.texture;
}

}  // namespace engine::gl
