#include "engine/render/model/detail_levels.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

struct Level {
    int sidesDivisor;
    /// A solid is left out when it is less bold than this.
    float leastBoldness;
};
constexpr Level Medium{2, 0.045f};
constexpr Level Low{3, 0.09f};
/// Discs and plates are eyes and badges: they say much for their size.
constexpr float DecalWeight = 6;

/// Two boxes fuse when one box around both is at most this much bigger than they are...
constexpr float MostSwelling = 1.6f;
/// ...and no longer than a limb, so that scenery keeps its pattern.
constexpr float LongestFusedBox = 2.5f;
/// A box with less than this share of another's volume vanishes in it without making it grow.
constexpr float TrimShare = 0.15f;

float PolygonArea(int sides, float arc) {
    return sides * std::sin(glm::radians(arc) / sides);
}

Solid Coarser(Solid solid, Level level) {
    const int sides = std::min(solid.sides, std::max(4, solid.sides / level.sidesDivisor));
    // With fewer sides the same radius would look thinner.
    const float growth =
        std::sqrt(PolygonArea(solid.sides, solid.arc) / PolygonArea(sides, solid.arc));
    solid.radius *= growth;
    solid.secondRadius *= growth;
    solid.sides = sides;
    solid.bevel = 0;
    return solid;
}

/// The mean area of its triangles, in square units.
float Boldness(const Solid& solid) {
    const std::vector<Triangle> triangles = Triangulate(solid);
    float area = 0;
    for (const Triangle& triangle : triangles) area += Length(FaceVector(triangle)) / 2;
    if (solid.kind == Solid::Kind::Disc || solid.kind == Solid::Kind::Plate) area *= DecalWeight;
    return triangles.empty() ? 0 : area / triangles.size();
}

/// The boldest solid always stays, so that no part disappears.
std::vector<Solid> Simplified(std::span<const Solid> solids, Level level) {
    std::vector<Solid> kept;
    for (const Solid& solid : solids) kept.push_back(Coarser(solid, level));
    float boldest = 0;
    for (const Solid& solid : kept) boldest = std::max(boldest, Boldness(solid));
    const float least = std::min(level.leastBoldness, boldest / 2);
    std::erase_if(kept, [&](const Solid& solid) { return Boldness(solid) < least; });
    return kept;
}

float Volume(const Solid& box) {
    return box.size.x * box.size.y * box.size.z * std::abs(glm::determinant(box.matrix));
}

/// `host`, grown along its own axes until it holds `other` too.
Solid Around(Solid host, const Solid& other) {
    Bounds bounds{-host.size / 2.0f, host.size / 2.0f};
    bounds.Include(Bounds{-other.size / 2.0f, other.size / 2.0f}.Transformed(
        glm::inverse(host.matrix) * other.matrix));
    host.size = bounds.Size();
    host.matrix = glm::translate(host.matrix, bounds.Center());
    return host;
}

bool Absorb(Solid& host, const Solid& other) {
    if (host.kind != Solid::Kind::Box || other.kind != Solid::Kind::Box || other.glows)
        return false;
    const Solid fused = Around(host, other);
    if (Volume(fused) > MostSwelling * (Volume(host) + Volume(other))) return false;
    if (Length(glm::mat3(fused.matrix) * fused.size) > LongestFusedBox) return false;
    if (Volume(other) > TrimShare * Volume(host)) host = fused;
    return true;
}

/// A fused box has the colour of its biggest member.
std::vector<Solid> WithBoxesFused(std::span<const Solid> solids) {
    std::vector<Solid> bySize(solids.begin(), solids.end());
    std::ranges::stable_sort(bySize, std::greater{}, Volume);
    std::vector<Solid> fused;
    for (const Solid& solid : bySize) {
        if (std::ranges::none_of(fused, [&](Solid& host) { return Absorb(host, solid); })) {
            fused.push_back(solid);
        }
    }
    return fused;
}

}  // namespace

SharedMesh MeshWithDetailLevels(std::span<const Solid> solids, Vec3 up) {
    std::vector<Triangle> low = Triangulate(Simplified(WithBoxesFused(solids), Low));
    std::erase_if(low, [&](const Triangle& t) { return Angle(FaceVector(t), up) > 145; });

    Mesh medium = Weld(Triangulate(Simplified(solids, Medium)));
    medium.simpler = std::make_shared<Mesh>(Weld(low));
    Mesh full = Weld(Triangulate(solids));
    full.simpler = std::make_shared<Mesh>(std::move(medium));
    return std::make_shared<Mesh>(std::move(full));
}

}  // namespace engine
