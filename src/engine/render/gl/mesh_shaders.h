/*
 * Holds the GLSL for two programs as constant strings: a pair that writes depth alone, and a pair
 * that draws lit meshes. In the lit pair the vertex stage finishes the colour under sun and sky,
 * and the fragment stage adds what is left: the shadow, unless the corners have read it, and then
 * the lamps. Both stages need the same defines, as these decide which values pass between them and
 * whether they are flat. The attribute locations have to agree with those that the mesh store
 * sets.
 */
#pragma once

/// The shaders of meshes. A software rasteriser pays dearly for each pixel, so the sun and the sky
/// are worked out at the vertices, both in and out of shadow, and a pixel only picks between the
/// two. They take the defines SHADOW_TAPS (0, 1 or 4), SHADOW_AT_CORNERS (1 to read the shadow map
/// at the vertices only, which is enough for figures a few pixels tall), LAMPS (their number) and
/// FACETED (1 for a mesh whose triangles each have one normal and one colour, whose light then
/// needs no blending across a triangle).
namespace engine::gl::shaders {

// A column of `rows` holds one row of the matrix, so the vector stands on the left: the product is
// three dot products, whose fourth terms add the translation. The matrix takes locations 3 to 5,
// one for each column.
inline constexpr const char* DepthVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 3) in mat3x4 rows;
uniform mat4 worldToClip;

void main() {
    gl_Position = worldToClip * vec4(vec4(position, 1) * rows, 1);
})";

// Depth comes from the rasteriser, so the stage needs no output.
inline constexpr const char* DepthFragment = "void main() {}";

// Cofactors are the inverse transpose times the determinant, so the normal is flipped back where a
// mirroring matrix makes that negative. Under a scale of 2 along x, a normal along (1, 1, 0) turns
// to (1, 2, 0) before it is made unit length. The shadow position is used without a division by w,
// which holds because the sun's projection is orthographic. `coverage` scales alpha but not
// colour. `reflectance` is squared, alpha included, to suit the square root in the fragment stage:
// 0.5 at alpha 0.5 under light 1 gives sqrt(0.0625), the premultiplied 0.25.
inline constexpr const char* MeshVertex = R"(
#if FACETED
#define PER_TRIANGLE flat
#else
#define PER_TRIANGLE
#endif
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colorAndGlow;
layout(location = 3) in mat3x4 rows;
layout(location = 6) in vec4 tint;
layout(location = 7) in vec4 emissionAndUnlit;
layout(location = 8) in vec4 flash;

uniform mat4 worldToClip;
uniform vec3 towardSun, sun, sky, ground;
uniform float grayness, coverage;
PER_TRIANGLE out vec4 sunlit;
#if SHADOW_TAPS > 0
uniform mat4 worldToShadow;
uniform float shadowLift;
#if SHADOW_AT_CORNERS
uniform highp sampler2DShadow shadowMap;
#else
PER_TRIANGLE out vec3 shaded;
out vec3 inShadowMap;
#if FACETED
// The lift off the surface follows the triangle's own normal, which only its last corner holds.
flat out vec3 liftInShadowMap;
#endif
#endif
#endif
#if LAMPS > 0
out vec3 place;
PER_TRIANGLE out vec3 facing, reflectance;
#endif

// Both follow the sRGB curve to about one part in 255, without a power.
vec3 ToLinear(vec3 c) {
    return c * (c * (c * 0.305306 + 0.682171) + 0.012523);
}
vec3 ToSrgb(vec3 c) {
    vec3 root2 = sqrt(c), root4 = sqrt(root2), root8 = sqrt(root4);
    return max(0.662003 * root2 + 0.684122 * root4 - 0.323584 * root8 - 0.022541 * c, 0.0);
}

vec3 Finish(vec3 own, float glow, vec3 light) {
    vec3 c = mix(ToSrgb(ToLinear(own) * light), own, glow) + emissionAndUnlit.rgb;
    c = mix(c, vec3(dot(c, vec3(0.299, 0.587, 0.114))), grayness);
    return mix(min(c, 1.0), flash.rgb, flash.a) * tint.a;
}

void main() {
    vec3 world = vec4(position, 1) * rows;
    gl_Position = worldToClip * vec4(world, 1);

    // The cofactors keep normals upright under uneven scales.
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    vec3 n = normal * mat3(cross(y, z), cross(z, x), cross(x, y));
    n *= inversesqrt(max(dot(n, n), 1e-30)) * (dot(x, cross(y, z)) < 0.0 ? -1.0 : 1.0);

    vec3 own = colorAndGlow.rgb * tint.rgb;
    float glow = max(colorAndGlow.a, emissionAndUnlit.a);
    vec3 ambient = mix(ground, sky, n.y * 0.5 + 0.5);
    sunlit = vec4(Finish(own, glow, ambient + sun * max(dot(n, towardSun), 0.0)), tint.a * coverage);
#if SHADOW_TAPS > 0 && SHADOW_AT_CORNERS
    vec3 corner = (worldToShadow * vec4(world + n * shadowLift, 1)).xyz * 0.5 + 0.5;
    sunlit.rgb = mix(Finish(own, glow, ambient), sunlit.rgb, texture(shadowMap, corner));
#elif SHADOW_TAPS > 0
    shaded = Finish(own, glow, ambient);
#if FACETED
    inShadowMap = (worldToShadow * vec4(world, 1)).xyz * 0.5 + 0.5;
    liftInShadowMap = (worldToShadow * vec4(n * shadowLift, 0)).xyz * 0.5;
#else
    inShadowMap = (worldToShadow * vec4(world + n * shadowLift, 1)).xyz * 0.5 + 0.5;
#endif
#endif
#if LAMPS > 0
    place = world;
    facing = n;
    reflectance = own * own * tint.a * tint.a * (1.0 - glow) * (1.0 - flash.a);
#endif
})";

// With the shadow read at the corners, or with no taps, `sunlit` is final before the lamps. The
// four taps lie evenly around the pixel's own point, so their mean does not shift the shadow. A
// lamp fades with the square of 1 - d²/r²: at half its range that is 0.75 squared, about 0.56, and
// from the range on it is 0. The small term in `square` keeps the inverse root finite where a lamp
// touches the surface.
inline constexpr const char* MeshFragment = R"(
#if FACETED
#define PER_TRIANGLE flat
#else
#define PER_TRIANGLE
#endif
PER_TRIANGLE in vec4 sunlit;
out vec4 pixel;
#if SHADOW_TAPS > 0 && !SHADOW_AT_CORNERS
uniform highp sampler2DShadow shadowMap;
uniform float shadowTexel;
PER_TRIANGLE in vec3 shaded;
in vec3 inShadowMap;
#if FACETED
flat in vec3 liftInShadowMap;
#define SHADOW_POINT (inShadowMap + liftInShadowMap)
#else
#define SHADOW_POINT inShadowMap
#endif

float SunAt(float x, float y) {
    return texture(shadowMap, SHADOW_POINT + vec3(x, y, 0) * shadowTexel);
}
#endif
#if LAMPS > 0
// The fourth number of a place is one over the square of the range.
uniform vec4 lampPlaces[LAMPS];
uniform vec3 lampColors[LAMPS];
in vec3 place;
PER_TRIANGLE in vec3 facing, reflectance;
#endif

void main() {
    pixel = sunlit;
#if SHADOW_AT_CORNERS
#elif SHADOW_TAPS == 1
    pixel.rgb = mix(shaded, sunlit.rgb, SunAt(0.0, 0.0));
#elif SHADOW_TAPS == 4
    float sun = SunAt(-0.4, -1.0) + SunAt(1.0, -0.4) + SunAt(0.4, 1.0) + SunAt(-1.0, 0.4);
    pixel.rgb = mix(shaded, sunlit.rgb, sun / 4.0);
#endif
#if LAMPS > 0
    vec3 light = vec3(0);
    for (int i = 0; i < LAMPS; ++i) {
        vec3 way = lampPlaces[i].xyz - place;
        float square = dot(way, way) + 1e-6;
        float fade = max(1.0 - square * lampPlaces[i].w, 0.0);
        light += lampColors[i] * (fade * fade * max(dot(way, facing), 0.0) * inversesqrt(square));
    }
    // Squares stand in for linear light here.
    pixel.rgb = sqrt(pixel.rgb * pixel.rgb + reflectance * light);
#endif
})";

}  // namespace engine::gl::shaders
