#pragma once

#include <optional>

#include "engine/render/model/formula.h"
#include "engine/render/model/solid.h"

namespace engine {

/// The words `at`, `turn`, `scale` and `stretch`, which mean the same in any order.
struct Placement {
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};

    /// Reads one of them with its numbers, if one comes next.
    bool Accept(const FormulaReader& values);
    Mat4 Matrix() const;
};

Vec3 ReadVector(const FormulaReader& values);
/// Reads x, y or z as 0, 1 or 2.
int ReadAxis(TextReader& reader);
/// Reads the rest of the line, if it begins with the name of a shape.
std::optional<Solid> AcceptSolid(const FormulaReader& values);

}  // namespace engine
