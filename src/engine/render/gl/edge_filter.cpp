/*
 * Redraws a finished picture through a shader that blends pixels along the edges it finds. A pixel
 * is copied unchanged when the brightness around it varies by less than 1/32 or 1/16 of the
 * brightest value, whichever is larger; the two meet at a brightness of 0.5. Elsewhere it averages
 * two taps close by and two farther along the edge, and falls back to the close pair when the wide
 * mean leaves the local range of brightness.
 */
#include "engine/render/gl/edge_filter.h"

namespace engine::gl {
namespace {

// The brightness at each corner is the mean of the four pixels that meet there. A software
// rasteriser reads the nine pixels one by one for far less than it pays for four blended taps, so
// only the taps along an edge are blended.
constexpr const char* FilterFragment = R"(
uniform sampler2D picture;
uniform vec2 texel;
uniform ivec2 lastTexel;
in vec2 uv;
out vec4 pixel;

// A change of brightness smaller than both of these is no edge.
const float LeastContrast = 1.0 / 32.0;
const float ShareOfBrightest = 1.0 / 16.0;
// How far along an edge a pixel may borrow colour, in pixels.
const float LongestReach = 8.0;

float Brightness(vec4 c) {
    return dot(c.rgb, vec3(0.299, 0.587, 0.114));
}

float BrightnessAt(ivec2 at) {
    return Brightness(texelFetch(picture, clamp(at, ivec2(0), lastTexel), 0));
}

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec4 middle = texelFetch(picture, at, 0);
    float m = Brightness(middle);
    float n = BrightnessAt(at + ivec2(0, 1)), s = BrightnessAt(at + ivec2(0, -1));
    float e = BrightnessAt(at + ivec2(1, 0)), w = BrightnessAt(at + ivec2(-1, 0));
    float nw = 0.25 * (m + n + w + BrightnessAt(at + ivec2(-1, 1)));
    float ne = 0.25 * (m + n + e + BrightnessAt(at + ivec2(1, 1)));
    float sw = 0.25 * (m + s + w + BrightnessAt(at + ivec2(-1, -1)));
    float se = 0.25 * (m + s + e + BrightnessAt(at + ivec2(1, -1)));
    float darkest = min(m, min(min(nw, ne), min(sw, se)));
    float brightest = max(m, max(max(nw, ne), max(sw, se)));
    if (brightest - darkest < max(LeastContrast, brightest * ShareOfBrightest)) {
        pixel = middle;
        return;
    }

    // The steepest change, turned a quarter to run along the edge.
    vec2 along = vec2((sw + se) - (nw + ne), (ne + se) - (nw + sw));
    float damping = max((nw + ne + sw + se) * (0.25 / 8.0), 1.0 / 128.0);
    float scale = 1.0 / (min(abs(along.x), abs(along.y)) + damping);
    along = clamp(along * scale, -LongestReach, LongestReach) * texel;

    vec4 near = 0.5 * (texture(picture, uv - along * (1.0 / 6.0)) +
                       texture(picture, uv + along * (1.0 / 6.0)));
    vec4 wide = 0.5 * near + 0.25 * (texture(picture, uv - along * 0.5) +
                                     texture(picture, uv + along * 0.5));
    // Reaching too far crosses another edge.
    float blended = Brightness(wide);
    pixel = blended < darkest || blended > brightest ? near : wide;
})";

}  // namespace

EdgeFilter::EdgeFilter() : program(FullScreenVertex, FilterFragment) {}

// The shader uses gl_FragCoord directly as a texel position, so the viewport has to start at 0, 0
// and be as large as `size`. Blending, culling, the depth test and depth writes stay off
// afterwards, and the caller sets again what it needs.
void EdgeFilter::Draw(GLuint picture, Vec2i size) const {
    program.Use();
    program.Set("texel", 1.0f / Vec2{size});
    // texelFetch is undefined outside the texture, so the shader clamps neighbours to this last
    // texel: 1919, 1079 for a picture of 1920 by 1080.
    glUniform2i(program.Location("lastTexel"), size.x - 1, size.y - 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    // No attributes are read, but a core profile still needs a vertex array to draw.
    glBindVertexArray(noVertices);
    // The filtered pixel replaces what is there, alpha included.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace engine::gl
