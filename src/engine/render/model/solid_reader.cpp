/*
 * Reads a line that describes a shape into a Solid. AcceptSolid sets the order: AcceptShape takes
 * the name and sizes, then comes the colour, then placement words and options, mixed, up to the
 * line's end. A line that does not begin with a shape's name gives nullopt, so the caller can try
 * it as something else, but after the name an unknown word is a failure.
 */
#include "engine/render/model/solid_reader.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/storage/text_reader.h"

namespace engine {
namespace {

using Kind = Solid::Kind;

float ShortestSide(const Solid& box) {
    return std::min({box.size.x, box.size.y, box.size.z});
}

std::optional<Solid> AcceptShape(const FormulaReader& values) {
    TextReader& reader = values.reader;
    const auto size = [&] { return values.Size(); };
    if (const bool bevelled = reader.Accept("block"); bevelled || reader.Accept("box")) {
        Solid box{.size = {size(), size(), size()}};
        // The shortest side decides: 0.5 gives a bevel of 0.11, while 2 would give 0.44 and is
        // held to 0.2. Twice the bevel thus stays below that side.
        if (bevelled) box.bevel = std::min(0.2f, ShortestSide(box) * 0.22f);
        return box;
    }
    if (const bool cone = reader.Accept("cone"); cone || reader.Accept("cylinder")) {
        // The text gives the radius before the length, but initialisers run in the order of
        // Solid's fields, where size comes first. So the radius is read beforehand.
        const float radius = size();
        return Solid{.kind = Kind::Cylinder,
                     .size = Vec3{size()},
                     .radius = radius,
                     .secondRadius = cone ? 0 : radius};
    }
    if (reader.Accept("capsule")) {
        const float radius = size();
        return Solid{.kind = Kind::Capsule, .size = Vec3{size()}, .radius = radius};
    }
    if (reader.Accept("hoop")) {
        return Solid{.kind = Kind::Hoop, .radius = size(), .secondRadius = size()};
    }
    if (reader.Accept("plate")) return Solid{.kind = Kind::Plate, .size = {size(), 1, size()}};
    if (reader.Accept("sphere")) return Solid{.kind = Kind::Sphere, .radius = size()};
    if (reader.Accept("dome")) return Solid{.kind = Kind::Dome, .radius = size()};
    if (reader.Accept("disc")) return Solid{.kind = Kind::Disc, .radius = size()};
    return std::nullopt;
}

void ReadOption(const FormulaReader& values, Solid& solid) {
    TextReader& reader = values.reader;
    const bool round = solid.kind != Kind::Box && solid.kind != Kind::Plate;
    if (reader.Accept("glow")) {
        solid.glows = true;
    } else if (reader.Accept("faceted")) {
        solid.faceted = true;
    } else if (reader.Accept("along")) {
        // Solids are built around y, so that axis needs no turn.
        const Quat turns[] = {Euler(90, 90, 0), NoRotation, Euler(90, 0, 0)};
        solid.matrix = glm::mat4_cast(turns[ReadAxis(reader)]);
    } else if (round && reader.Accept("sides")) {
        solid.sides = values.Whole(3, 64);
    } else if (solid.kind == Kind::Cylinder && reader.Accept("top")) {
        solid.secondRadius = values.Size();
    } else if (solid.kind == Kind::Hoop && reader.Accept("arc")) {
        solid.arc = values.Size();
        if (solid.arc > 360) reader.Fail("an arc spans at most 360 degrees");
    } else if (solid.kind == Kind::Box && reader.Accept("bevel")) {
        solid.bevel = values.Size();
        // Compares with the size before any scaling. Exactly half the shortest side is still
        // allowed.
        if (solid.bevel * 2 > ShortestSide(solid)) reader.Fail("the bevel is too wide for the box");
    } else {
        reader.FailExpecting("an option of this shape");
    }
}

}  // namespace

bool Placement::Accept(const FormulaReader& values) {
    if (values.reader.Accept("at")) {
        position = ReadVector(values);
    } else if (values.reader.Accept("turn")) {
        rotation = Euler(ReadVector(values));
    } else if (values.reader.Accept("scale")) {
        // Factors multiply, so scale 2 and then 3 make 6, while a second `at` or `turn` replaces
        // the first.
        scale *= values.Size();
    } else if (values.reader.Accept("stretch")) {
        scale *= Vec3{values.Size(), values.Size(), values.Size()};
    } else {
        return false;
    }
    return true;
}

Mat4 Placement::Matrix() const {
    // A point is scaled, then turned, then moved: with scale 2, no turn and position 5 on x, x = 1
    // lands at 7.
    return glm::scale(glm::translate(Mat4{1}, position) * glm::mat4_cast(rotation), scale);
}

Vec3 ReadVector(const FormulaReader& values) {
    return {values.Number(), values.Number(), values.Number()};
}

int ReadAxis(TextReader& reader) {
    if (reader.Accept("x")) return 0;
    if (reader.Accept("y")) return 1;
    if (reader.Accept("z")) return 2;
    reader.FailExpecting("x, y or z");
}

std::optional<Solid> AcceptSolid(const FormulaReader& values) {
    std::optional<Solid> solid = AcceptShape(values);
    if (!solid) return std::nullopt;
    solid->color = values.Paint();
    Placement placement;
    while (!values.reader.AtLineEnd()) {
        if (!placement.Accept(values)) ReadOption(values, *solid);
    }
    // The turn from `along` is applied before the placement, wherever the words stood in the line.
    solid->matrix = placement.Matrix() * solid->matrix;
    return solid;
}

}  // namespace engine
