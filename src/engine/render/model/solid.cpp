/*
 * Turns solids into placed, coloured triangles, and triangles into an indexed mesh. Surface::Build
 * picks a builder by kind, which lists the corners of faces in the solid's own space; round shapes
 * sweep an outline around the y axis, and flat ends get caps. The faces go through AddFace, which
 * cuts them into triangles, has Place apply the solid's matrix and turns them outward by their
 * normals. Weld works on finished triangles, so those of several solids can share one mesh.
 */
#include "engine/render/model/solid.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace engine {
namespace {

struct Corner {
    Vec3 position;
    Vec3 normal;
};

/// A point of an outline that is swept around the y axis: x is the distance from the axis.
struct OutlinePoint {
    Vec2 position;
    Vec2 normal;
};
using Outline = std::vector<OutlinePoint>;

/// Exact at the quarter turns, so that poles and seams close.
Vec2 OnCircle(float degrees) {
    const double angle = glm::radians(static_cast<double>(degrees));
    // Even in double the cosine of 90 degrees comes out near 6e-17; rounding to six decimals makes
    // it 0.
    return glm::round(glm::dvec2{std::cos(angle), std::sin(angle)} * 1e6) / 1e6;
}

void AddArc(Outline& outline, Vec2 centre, float radius, float from, float to, int steps) {
    // Both ends are included, so 8 steps give 9 points.
    for (int i = 0; i <= steps; ++i) {
        const Vec2 normal = OnCircle(from + (to - from) * i / steps);
        outline.push_back({centre + normal * radius, normal});
    }
}

/// Collects the faces of one solid. Their corners may come in either direction: the normals
/// decide which side is the outside.
class Surface {
public:
    // Normals need the inverse transpose to stay at right angles to a surface that is stretched
    // unevenly. The matrix must be invertible for that.
    explicit Surface(const Solid& solid)
        : solid(solid), normalMatrix(glm::transpose(glm::inverse(glm::mat3(solid.matrix)))) {}

    std::vector<Triangle> Build();

private:
    void AddBox();
    void AddCylinder();
    void AddRound();
    void AddCap(float radius, float height, Vec3 normal);
    void AddSweep(const Outline& outline);
    void AddFace(const std::vector<Corner>& corners);
    MeshVertex Place(const Corner& corner) const;

    const Solid& solid;
    glm::mat3 normalMatrix;
    std::vector<Triangle> triangles;
};

std::vector<Triangle> Surface::Build() {
    const float x = solid.size.x / 2, z = solid.size.z / 2;
    switch (solid.kind) {
        case Solid::Kind::Box: AddBox(); break;
        case Solid::Kind::Cylinder: AddCylinder(); break;
        case Solid::Kind::Disc: AddCap(solid.radius, 0, Up); break;
        case Solid::Kind::Plate:
            AddFace({{{-x, 0, -z}, Up}, {{-x, 0, z}, Up}, {{x, 0, z}, Up}, {{x, 0, -z}, Up}});
            break;
        default: AddRound();
    }
    // Moves the list out, so Build is meant for one call per Surface.
    return std::move(triangles);
}

void Surface::AddBox() {
    // Each corner keeps its big face's normal, so a bevel shades like a round edge.
    const auto corner = [&](Vec3 signs, int axis) {
        Vec3 normal{0};
        normal[axis] = signs[axis];
        // Pulled in by the bevel on all axes, then pushed back out along the face's own. With size
        // 2 and bevel 0.2, a corner of the +x face is at (1, 0.8, 0.8).
        return Corner{signs * (solid.size / 2.0f - solid.bevel) + normal * solid.bevel, normal};
    };
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3, c = (a + 2) % 3;
        const auto at = [&](float alongA, float alongB, float alongC, int axis) {
            Vec3 signs;
            signs[a] = alongA;
            signs[b] = alongB;
            signs[c] = alongC;
            return corner(signs, axis);
        };
        for (const float s : {-1.0f, 1.0f}) {
            AddFace({at(s, -1, -1, a), at(s, -1, 1, a), at(s, 1, 1, a), at(s, 1, -1, a)});
            if (solid.bevel == 0) continue;
            for (const float t : {-1.0f, 1.0f}) {
                // The strip between the faces of axes a and b, which runs along c. Four for each a
                // make the box's 12 edges.
                AddFace({at(s, t, -1, a), at(s, t, 1, a), at(s, t, 1, b), at(s, t, -1, b)});
                // The triangles at the box's 8 corners touch all three axes, so one round of a
                // covers them; the others would repeat them.
                if (a > 0) continue;
                AddFace({at(s, t, -1, a), at(s, t, -1, b), at(s, t, -1, c)});
                AddFace({at(s, t, 1, a), at(s, t, 1, b), at(s, t, 1, c)});
            }
        }
    }
}

void Surface::AddCylinder() {
    const float top = solid.size.y / 2;
    // At right angles to the slanting side: radius 0.5, top 0 and height 1 give (1, 0.5). Its
    // length does not matter, as Place normalises it.
    const Vec2 normal{solid.size.y, solid.radius - solid.secondRadius};
    AddSweep({{{solid.radius, -top}, normal}, {{solid.secondRadius, top}, normal}});
    AddCap(solid.radius, -top, -Up);
    // For a cone this cap has radius 0, and AddFace drops its triangles.
    AddCap(solid.secondRadius, top, Up);
}

void Surface::AddRound() {
    const int quarterSteps = std::clamp(solid.sides / 3, 1, 4);
    Outline outline;
    if (solid.kind == Solid::Kind::Sphere) {
        AddArc(outline, {0, 0}, solid.radius, -90, 90, std::max(3, solid.sides * 2 / 3));
    } else if (solid.kind == Solid::Kind::Hoop) {
        AddArc(outline, {solid.radius, 0}, solid.secondRadius, 0, 360, solid.sides > 7 ? 6 : 4);
    } else if (solid.kind == Solid::Kind::Dome) {
        AddArc(outline, {0, 0}, solid.radius, 0, 90, std::max(2, quarterSteps));
        AddCap(solid.radius, 0, -Up);
    } else {
        // The sweep joins the end of the lower arc to the start of the upper one, and that makes
        // the straight side.
        AddArc(outline, {0, -solid.size.y / 2}, solid.radius, -90, 0, quarterSteps);
        AddArc(outline, {0, solid.size.y / 2}, solid.radius, 0, 90, quarterSteps);
    }
    AddSweep(outline);
}

void Surface::AddCap(float radius, float height, Vec3 normal) {
    std::vector<Corner> rim;
    for (int i = 0; i < solid.sides; ++i) {
        const Vec2 point = OnCircle(360.0f * i / solid.sides) * radius;
        // Uses the same angles and the same turn toward -z as AddSweep, so the rim meets the
        // side's corners.
        rim.push_back({{point.x, height, -point.y}, normal});
    }
    AddFace(rim);
}

void Surface::AddSweep(const Outline& outline) {
    const auto at = [&](int side, const OutlinePoint& point) {
        const Vec2 around = OnCircle(solid.arc * side / solid.sides);
        const auto turned = [&](Vec2 v) { return Vec3{v.x * around.x, v.y, -v.x * around.y}; };
        return Corner{turned(point.position), turned(point.normal)};
    };
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        for (int side = 0; side < solid.sides; ++side) {
            AddFace({at(side, outline[i]), at(side + 1, outline[i]), at(side + 1, outline[i + 1]),
                     at(side, outline[i + 1])});
        }
    }
}

void Surface::AddFace(const std::vector<Corner>& corners) {
    // A fan around the first corner, so the corners must go around a convex face in order. Four
    // corners give two triangles, a rim of 12 gives ten.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        Triangle triangle{Place(corners[0]), Place(corners[i]), Place(corners[i + 1])};
        Vec3 face = FaceVector(triangle);
        // A swept quad collapses to one triangle where the outline touches the axis, as at a
        // sphere's poles; the other has no area and no direction to face.
        if (Length(face) < 1e-8f) continue;
        // Checked after placing, so a mirroring matrix, which reverses the corners' order, is
        // covered too. The face vector is negated along with the swap because faceted normals come
        // from it.
        if (glm::dot(face, triangle[0].normal + triangle[1].normal + triangle[2].normal) < 0) {
            std::swap(triangle[1], triangle[2]);
            face = -face;
        }
        if (solid.faceted) {
            for (MeshVertex& vertex : triangle) vertex.normal = glm::normalize(face);
        }
        triangles.push_back(triangle);
    }
}

MeshVertex Surface::Place(const Corner& corner) const {
    const auto byte = [](float c) { return static_cast<std::uint8_t>(Clamp01(c) * 255 + 0.5f); };
    return {.position = solid.matrix * Vec4{corner.position, 1},
            .normal = glm::normalize(normalMatrix * corner.normal),
            .color = {byte(solid.color.r), byte(solid.color.g), byte(solid.color.b)},
            .glow = byte(solid.glows ? 1 : 0)};
}

auto KeyOf(const MeshVertex& vertex) {
    // Normals are part of the key, so hard edges keep separate vertices: a box without a bevel has
    // 36 indices but 24 vertices, four for each face.
    const Vec3 p = vertex.position, n = vertex.normal;
    return std::tuple{std::array{p.x, p.y, p.z, n.x, n.y, n.z}, vertex.color, vertex.glow};
}

}  // namespace

std::vector<Triangle> Triangulate(const Solid& solid) {
    return Surface(solid).Build();
}

std::vector<Triangle> Triangulate(std::span<const Solid> solids) {
    std::vector<Triangle> all;
    for (const Solid& solid : solids)
        std::ranges::copy(Triangulate(solid), std::back_inserter(all));
    return all;
}

Vec3 FaceVector(const Triangle& triangle) {
    return glm::cross(triangle[1].position - triangle[0].position,
                      triangle[2].position - triangle[0].position);
}

Mesh Weld(std::span<const Triangle> triangles) {
    Mesh mesh;
    std::map<decltype(KeyOf({})), std::uint32_t> indexOf;
    for (const Triangle& triangle : triangles) {
        for (const MeshVertex& vertex : triangle) {
            // The current size is the index that the vertex gets if it is new; for a known one,
            // try_emplace keeps the earlier index.
            const auto [entry, isNew] = indexOf.try_emplace(KeyOf(vertex), mesh.vertices.size());
            if (isNew) mesh.vertices.push_back(vertex);
            mesh.indices.push_back(entry->second);
        }
    }
    mesh.ComputeBounds();
    return mesh;
}

}  // namespace engine
