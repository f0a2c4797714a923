#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/color.h"

namespace engine {

class RandomGenerator;
class TextReader;

/// The numbers and colours that a stretch of a model's text knows by name. It sees those of the
/// stretches around it too.
struct NamedValues {
    using Value = std::variant<float, Color>;
    using Table = std::map<std::string, Value, std::less<>>;

    const NamedValues* outer = nullptr;
    Table own;

    std::optional<Value> Find(std::string_view name) const;
};

/// Reads the values of a model's text. Each is one word that holds a formula, such as `w/2+.1`,
/// `skin*.8` or `pick(red,#2F8FF0)`. Errors are those of the reader.
struct FormulaReader {
    TextReader& reader;
    const NamedValues& names;
    RandomGenerator& random;

    float Number() const;
    /// Above 0.
    float Size() const;
    int Whole(int least, int most) const;
    Color Paint() const;
    /// Reads a word such as `width=2`, if that is what comes next.
    std::optional<std::pair<std::string, NamedValues::Value>> Assignment() const;
};

}  // namespace engine
