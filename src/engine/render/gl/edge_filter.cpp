#include "engine/render/gl/edge_filter.h"

namespace engine::gl {
namespace {

// Each corner tap falls between four pixels, so that four taps see all eight neighbours.
constexpr const char* FilterFragment = R"(
uniform sampler2D picture;
uniform vec2 texel;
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

void main() {
    vec4 middle = texture(picture, uv);
    float m = Brightness(middle);
    float nw = Brightness(texture(picture, uv + vec2(-0.5, 0.5) * texel));
    float ne = Brightness(texture(picture, uv + vec2(0.5, 0.5) * texel));
    float sw = Brightness(texture(picture, uv + vec2(-0.5, -0.5) * texel));
    float se = Brightness(texture(picture, uv + vec2(0.5, -0.5) * texel));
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
    float w = Brightness(wide);
    pixel = w < darkest || w > brightest ? near : wide;
})";

}  // namespace

EdgeFilter::EdgeFilter() : program(FullScreenVertex, FilterFragment) {}

void EdgeFilter::Draw(GLuint picture, Vec2i size) const {
    program.Use();
    program.Set("texel", 1.0f / Vec2{size});
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    glBindVertexArray(noVertices);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace engine::gl
