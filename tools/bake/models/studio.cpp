/*
 * A small software renderer that turns a posed model into a picture. `Posed` flattens the parts
 * into triangles in world space, and `FramingView` fits a view around them. `Photograph` draws
 * them into one `DepthMap` as the viewer sees them, while `Daylight` draws the shadow casters into
 * another as the sun sees them. `Develop` then shades the hits of each pixel and averages them.
 */
#include "studio.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/light.h"
#include "engine/render/model/solid_reader.h"

namespace bake {
namespace {

using namespace engine;

// Samples along each side of a pixel, so 9 in all, which smooths the edges.
constexpr int SamplesAcross = 3;
constexpr float Far = std::numeric_limits<float>::infinity();

Mat4 LocalMatrix(const Model::Part& part, const Stance& stance) {
    Pose change;
    if (stance.clip) {
        const auto& tracks = stance.clip->tracks;
        // The track of a part without a parent is named ".". A part without a track keeps its rest
        // pose.
        const auto track = std::ranges::find(tracks, part.parent < 0 ? "." : part.name,
                                             &AnimationClip::Track::part);
        // Progress runs from 0 to 1, so a track must hold one sample more than it has intervals:
        // of 24 intervals, 0.2 picks sample 5 and 1 picks sample 24.
        const int sample = RoundToInt(stance.progress * stance.clip->intervals);
        if (track != tracks.end()) change = track->samples[sample];
    }
    return Placement{part.pose.position + change.position, part.pose.rotation * change.rotation,
                     part.pose.scale * change.scale}
        .Matrix();
}

// `direction` points from the subject toward the viewer. The view has no perspective, and it needs
// at least one triangle, or the bounds stay infinite.
Mat4 FramingFrom(Vec3 direction, std::span<const Triangle> triangles) {
    const Mat4 view = glm::mat4_cast(glm::inverse(LookRotation(-direction)));
    Bounds seen{Vec3{Far}, Vec3{-Far}};
    for (const Triangle& triangle : triangles) {
        for (const MeshVertex& vertex : triangle) {
            const Vec3 point = view * Vec4{vertex.position, 1};
            seen.Include({point, point});
        }
    }
    // Half the larger side and a little more: the subject reaches 0.5 / 0.51, about 0.98, of the
    // way to the edge.
    const float reach = std::max(seen.Size().x, seen.Size().y) * 0.51f;
    return glm::translate(glm::scale(Mat4{1}, Vec3{1 / reach}), -seen.Center()) * view;
}

/// For each pixel of a view, the nearest triangle that faces it and the place on that triangle.
class DepthMap {
public:
    // Without a triangle it stands for background, at infinite depth. The weights are the shares
    // of the three corners and add up to 1.
    struct Hit {
        float depth = Far;
        const Triangle* triangle = nullptr;
        Vec3 weights{0};
    };

    // Hits point into `triangles`, which must therefore outlive the map.
    DepthMap(std::span<const Triangle> triangles, const Mat4& view, Vec2i size)
        : view(view), size(size), hits(static_cast<std::size_t>(size.x) * size.y) {
        for (const Triangle& triangle : triangles) Draw(triangle);
    }

    /// Pixel x and y, depth, and the divisor of the perspective.
    Vec4 Project(Vec3 point) const {
        const Vec4 clip = view * Vec4{point, 1};
        // Maps -1 to 1 onto the pixels, with y turned over because row 0 is at the top.
        return {(1 + clip.x / clip.w) * size.x / 2, (1 - clip.y / clip.w) * size.y / 2,
                clip.z / clip.w, clip.w};
    }

    Hit At(Vec2i pixel) const {
        // Outside the map lies background, so `Sunlit` counts such places as lit.
        const bool inside = pixel.x >= 0 && pixel.y >= 0 && pixel.x < size.x && pixel.y < size.y;
        return inside ? hits[pixel.y * size.x + pixel.x] : Hit{};
    }

private:
    // Twice the area, with a sign that tells which way the corners turn.
    static float Area(Vec2 a, Vec2 b, Vec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    }

    void Draw(const Triangle& triangle) {
        const Vec4 a = Project(triangle[0].position), b = Project(triangle[1].position),
                   c = Project(triangle[2].position);
        const float area = Area(a, b, c);
        // Drops triangles that face away or have no area. One with a corner level with or behind
        // the viewer is dropped whole, since dividing by its w would misplace it.
        if (!(area > 0) || std::min({a.w, b.w, c.w}) <= 0) return;
        // `first` may reach `size` while `last` stops one short, so a triangle beyond the right or
        // lower edge gives an empty loop.
        const Vec2i first = glm::clamp(Vec2(glm::min(a, glm::min(b, c))), Vec2{0}, Vec2(size));
        const Vec2i last = glm::clamp(Vec2(glm::max(a, glm::max(b, c))), Vec2{0}, Vec2(size - 1));
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 p{x + 0.5f, y + 0.5f};
                // Each corner's share is the area of the triangle that the point forms with the
                // other two. A negative share means the point is outside; zero, on an edge, counts
                // as inside, so neighbours leave no gap.
                const Vec3 shares = Vec3{Area(p, b, c), Area(p, c, a), Area(p, a, b)} / area;
                if (std::min({shares.x, shares.y, shares.z}) < 0) continue;
                const float depth = glm::dot(shares, {a.z, b.z, c.z});
                Hit& hit = hits[y * size.x + x];
                if (depth >= hit.depth) continue;
                // Undoes the perspective, which makes the nearer corner count for more: shares of
                // 0.5 and 0.5 with w of 1 and 3 become 0.75 and 0.25. Without perspective nothing
                // changes.
                const Vec3 weights = shares / Vec3{a.w, b.w, c.w};
                hit = {depth, &triangle, weights / (weights.x + weights.y + weights.z)};
            }
        }
    }

    Mat4 view;
    Vec2i size;
    std::vector<Hit> hits;
};

/// Lights the surface of one subject.
class Daylight {
public:
    // The sun's view is framed on all triangles, not just the casters, so that points which only
    // receive shadow also fall inside the map. `shadowPixel` divides the view's width of 2 by its
    // scale and its pixels: at scale 0.5 and 512 pixels it is about 0.008.
    Daylight(const Subject& subject, int shadowSize)
        : towardSun(Normalized(lighting.towardSun)),
          sunView(FramingFrom(towardSun, subject.triangles)),
          shadows(subject.shadowCasters, sunView, Vec2i{shadowSize}),
          shadowPixel(2 / (Length(sunView[0]) * shadowSize)) {}

    /// In linear light.
    Vec3 Shade(const DepthMap::Hit& hit) const {
        const auto& [a, b, c] = *hit.triangle;
        // The first corner's colour paints the whole triangle.
        const Vec3 paint =
            glm::convertSRGBToLinear(Vec3(a.color[0], a.color[1], a.color[2]) / 255.f);
        // A matrix of the corners times the weights is their weighted sum. Blending shortens
        // normals, hence the normalising.
        const Vec3 normal = Normalized(glm::mat3{a.normal, b.normal, c.normal} * hit.weights);
        const Vec3 point = glm::mat3{a.position, b.position, c.position} * hit.weights;
        const float facing = glm::dot(normal, towardSun);
        // Goes from ground light on a face that looks straight down to sky light on one that looks
        // straight up.
        Vec3 light = Lerp(ground, sky, normal.y / 2 + 0.5f);
        if (facing > 0) light += sun * facing * Sunlit(point + normal * shadowPixel * 3.0f);
        // A glow of 255 shows the paint as it is, without light or shadow.
        return paint * Lerp(light, Vec3{1}, a.glow / 255.0f);
    }

private:
    static Vec3 Linear(Color color) {
        return glm::convertSRGBToLinear(Vec3{color.r, color.g, color.b});
    }

    // The share of a 5 by 5 square of shadow pixels that the sun reaches, for soft edges: 15 lit
    // ones give 0.6.
    float Sunlit(Vec3 point) const {
        const Vec4 place = shadows.Project(point);
        int lit = 0;
        for (int i = 0; i < 25; ++i) {
            lit += shadows.At(Vec2i(place) + Vec2i{i % 5, i / 5} - 2).depth >= place.z;
        }
        return lit / 25.0f;
    }

    // Members are initialised in the order declared here, and later ones read earlier ones: the
    // colours and `towardSun` need `lighting`, then `sunView` needs `towardSun`, and `shadows`
    // needs `sunView`.
    Lighting lighting;
    Vec3 sun = Linear(lighting.sun) * lighting.sunIntensity;
    Vec3 sky = Linear(lighting.sky) * lighting.ambientIntensity;
    Vec3 ground = Linear(lighting.ground) * lighting.ambientIntensity;
    Vec3 towardSun;
    Mat4 sunView;
    DepthMap shadows;
    /// In world units. A point is lifted by a few, so that its own surface does not shade it.
    float shadowPixel;
};

Picture::Pixel Develop(const DepthMap& seen, const Daylight& daylight, Vec2i pixel) {
    constexpr int Samples = SamplesAcross * SamplesAcross;
    Vec3 sum{0};
    float covered = 0;
    for (int i = 0; i < Samples; ++i) {
        const auto hit =
            seen.At(pixel * SamplesAcross + Vec2i{i % SamplesAcross, i / SamplesAcross});
        if (!hit.triangle) continue;
        sum += daylight.Shade(hit);
        ++covered;
    }
    // Nothing was hit: the pixel stays empty, and the division below is avoided.
    if (covered == 0) return {};
    // The colour is averaged in linear light over the covered samples alone, so the background
    // does not tint the edge; it shows in alpha instead. 3 of 9 samples give 85. The 0.5 makes the
    // cast round.
    const glm::u8vec4 color(
        Vec4{glm::convertLinearToSRGB(sum / covered), covered / Samples} * 255.f + 0.5f);
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

Subject Posed(const Model& model, const Stance& stance) {
    const Mat4 stand = glm::mat4_cast(Euler(0, 90 - stance.turn, 0));
    Subject subject;
    std::vector<Mat4> matrices;
    // Parents must come before their children, whose matrices build on theirs.
    for (const Model::Part& part : model.parts) {
        const Mat4 matrix =
            (part.parent < 0 ? stand : matrices[part.parent]) * LocalMatrix(part, stance);
        // Stored even for a part without a mesh, so that indices match those of the parts.
        matrices.push_back(matrix);
        if (!part.mesh) continue;
        const Mesh& mesh = part.MeshAt(stance.level);
        // The inner loop advances the index by three, so the number of indices must be a multiple
        // of 3.
        for (auto index = mesh.indices.begin(); index != mesh.indices.end();) {
            Triangle& triangle = subject.triangles.emplace_back();
            for (MeshVertex& vertex : triangle) {
                vertex = mesh.vertices[*index++];
                vertex.position = matrix * Vec4{vertex.position, 1};
                // With 0 as its fourth component, a normal turns and scales but does not move.
                vertex.normal = matrix * Vec4{vertex.normal, 0};
            }
            if (part.castsShadow) subject.shadowCasters.push_back(triangle);
        }
    }
    return subject;
}

Mat4 FramingView(std::span<const Triangle> triangles, float pitch) {
    return FramingFrom(Euler(0, 0, pitch) * Right, triangles);
}

Picture Photograph(const Subject& subject, const Mat4& view, Vec2i size) {
    // Three times as fine as the picture: 320 pixels become 960.
    const DepthMap seen(subject.triangles, view, size * SamplesAcross);
    // Twice the picture's width but at least 512, so that small portraits keep fine shadows.
    const Daylight daylight(subject, std::max(size.x * 2, 512));
    Picture picture(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) picture.At(x, y) = Develop(seen, daylight, {x, y});
    }
    return picture;
}

}  // namespace bake
