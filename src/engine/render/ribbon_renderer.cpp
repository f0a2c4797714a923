#include "engine/render/ribbon_renderer.h"

#include <algorithm>

#include "engine/render/batch.h"

namespace engine {
namespace {

constexpr float SamePoint = 1e-4f;
/// A sharp corner widens the band by no more than this.
constexpr float LongestMiter = 2;
constexpr float MostRepeats = 256;

/// A cut across the band.
struct Joint {
    Vec3 center;
    /// From the centre to the left edge, for a half width of 1.
    Vec3 side;
    /// 0 at the first point and 1 at the last.
    float progress;
};

/// Which repeat of the sprite lies where.
struct Tiling {
    float At(float progress) const { return progress * repeats + offset; }

    float repeats = 1;
    float offset = 0;
};

Tiling TilingOf(const Material& material) {
    const Vec4 property = material.Property("_MainTex");
    return {property.x > 0 ? std::min(property.x, MostRepeats) : 1, Repeat(property.z, 1)};
}

/// Either side may be zero, as at an end.
Vec3 Miter(Vec3 sideBefore, Vec3 sideAfter) {
    const Vec3 side = Normalized(sideBefore + sideAfter);
    const float lean = std::max(glm::dot(side, sideBefore), glm::dot(side, sideAfter));
    return side / std::max(lean, 1 / LongestMiter);
}

/// The buffers of the ribbon being drawn. Ribbons are drawn on the main thread alone, one after
/// another, so these serve them all and keep their storage from frame to frame.
struct Scratch {
    std::vector<Vec3> path;
    std::vector<Joint> joints;
    std::vector<float> cuts;
    std::vector<Joint> withCuts;
};

Scratch& Buffers() {
    static Scratch scratch;
    return scratch;
}

/// Empty for a path without length. `path` loses its repeated points.
void FindJoints(std::vector<Vec3>& path, Vec3 eye, std::vector<Joint>& joints) {
    joints.clear();
    const auto same = [](Vec3 a, Vec3 b) { return !(Distance(a, b) > SamePoint); };
    path.erase(std::unique(path.begin(), path.end(), same), path.end());
    if (path.size() < 2) return;

    const size_t last = path.size() - 1;
    const bool closed = same(path.front(), path.back());
    float length = 0;
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 here = path[i];
        const Vec3 before = i > 0 ? path[i - 1] : closed ? path[last - 1] : here;
        const Vec3 after = i < last ? path[i + 1] : closed ? path[1] : here;
        const auto sideOf = [&](Vec3 way) { return Normalized(glm::cross(here - eye, way)); };
        if (i > 0) length += Distance(before, here);
        joints.push_back({here, Miter(sideOf(here - before), sideOf(after - here)), length});
    }
    for (Joint& joint : joints) joint.progress /= length;
}

/// Where a straight stretch must be cut: at the gradient's keys and where the sprite repeats.
void FindCuts(const Gradient& gradient, Tiling tiling, std::vector<float>& cuts) {
    cuts.clear();
    for (const auto& key : gradient.colorKeys) cuts.push_back(key.at);
    for (const auto& key : gradient.alphaKeys) cuts.push_back(key.at);
    for (int seam = 1; seam < tiling.At(1); ++seam) {
        cuts.push_back((seam - tiling.offset) / tiling.repeats);
    }
    std::ranges::sort(cuts);
}

void AddCuts(const std::vector<Joint>& joints, const std::vector<float>& cuts,
             std::vector<Joint>& result) {
    result.assign(1, joints.front());
    auto cut = cuts.begin();
    for (const Joint& to : std::span(joints).subspan(1)) {
        for (; cut != cuts.end() && *cut < to.progress; ++cut) {
            const Joint from = result.back();
            if (*cut <= from.progress) continue;
            const float t = InverseLerp(from.progress, to.progress, *cut);
            result.push_back({Lerp(from.center, to.center, t), Lerp(from.side, to.side, t), *cut});
        }
        result.push_back(to);
    }
}

}  // namespace

Bounds RibbonRenderer::WorldBounds() const {
    std::vector<Vec3>& path = Buffers().path;
    path.clear();
    Path(path);
    const Vec3 first = path.empty() ? Position() : path.front();
    const float reach = std::max(startWidth, endWidth) / 2;
    Bounds bounds{first, first};
    for (const Vec3& point : path) bounds.Include({point - reach, point + reach});
    return bounds;
}

void RibbonRenderer::Draw(Batch& batch, const Viewpoint& viewpoint) const {
    Scratch& scratch = Buffers();
    scratch.path.clear();
    Path(scratch.path);
    FindJoints(scratch.path, viewpoint.position, scratch.joints);
    if (scratch.joints.empty()) return;
    const Sprite& picture = sprite ? *sprite : WhiteSprite();
    const Tiling tiling = sprite ? TilingOf(material) : Tiling{};
    FindCuts(gradient, tiling, scratch.cuts);
    AddCuts(scratch.joints, scratch.cuts, scratch.withCuts);
    const std::vector<Joint>& joints = scratch.withCuts;

    for (size_t i = 1; i < joints.size(); ++i) {
        const Joint& from = joints[i - 1];
        const Joint& to = joints[i];
        const float tile = std::floor(tiling.At((from.progress + to.progress) / 2));
        const auto corner = [&](const Joint& joint, float edge) {
            const float width = Lerp(startWidth, endWidth, joint.progress);
            const Vec2 inSprite{tiling.At(joint.progress) - tile, (1 - edge) / 2};
            return BatchVertex{joint.center + joint.side * (edge * width / 2),
                               picture.uv.min + inSprite * picture.uv.size,
                               gradient.At(joint.progress)};
        };
        const BatchVertex quad[] = {corner(from, -1), corner(from, 1), corner(to, 1),
                                    corner(to, -1)};
        batch.AddQuad({picture.texture, &material}, quad);
    }
}

}  // namespace engine
