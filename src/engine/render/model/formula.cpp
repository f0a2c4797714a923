/*
 * Computes numbers and colours from formulas that are each one word of a text. A `FormulaReader`
 * method takes the word from the reader and runs a `Formula` over it, which works out the value
 * while parsing and builds no tree. `Comparison`, `Sum`, `Product` and `Factor` go from the
 * loosest binding to the tightest, and each takes what it understands off the front of `rest`.
 * Because parsing and computing are one step, the order of the text also decides the order of the
 * random draws.
 */
#include "engine/render/model/formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/storage/text_reader.h"

namespace engine {
namespace {

using Value = NamedValues::Value;

/// It bounds the depth of brackets too.
constexpr std::size_t LongestFormula = 200;

bool IsNameLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

/// Works out one formula by recursive descent.
class Formula {
public:
    // Keeps a reference and views, so the reader and the word must outlive it.
    Formula(const FormulaReader& source, std::string_view text)
        : source(source), text(text), rest(text) {}

    Value Evaluate() {
        if (text.size() > LongestFormula) source.reader.Fail("the formula is too long");
        const Value value = Comparison();
        // Whatever no rule has taken is an error: `1<2<3` stops here with `<3` left, as only one
        // comparison is allowed.
        if (!rest.empty()) Fail(fmt::format("unexpected \"{}\"", rest));
        return value;
    }

    template <class T>
    T As(const Value& value) const {
        if (const T* wanted = std::get_if<T>(&value)) return *wanted;
        Fail(std::is_same_v<T, float> ? "expected a number" : "expected a colour");
    }

private:
    // Truth is 1 or 0. Colours can be tested for equality too, and a colour never equals a number;
    // `<` and `>` need numbers.
    Value Comparison() {
        const Value left = Sum();
        if (Accept("==")) return left == Sum() ? 1.0f : 0.0f;
        if (Accept("!=")) return left != Sum() ? 1.0f : 0.0f;
        if (Accept("<")) return As<float>(left) < As<float>(Sum()) ? 1.0f : 0.0f;
        if (Accept(">")) return As<float>(left) > As<float>(Sum()) ? 1.0f : 0.0f;
        return left;
    }

    // The loop works from left to right, so `8-3-2` is 3. Without a sign the value passes through
    // unconverted, which lets a colour reach the caller.
    Value Sum() {
        Value value = Product();
        while (const char sign = AcceptOneOf("+-")) {
            const float term = As<float>(Product());
            value = Finite(As<float>(value) + (sign == '+' ? term : -term));
        }
        return value;
    }

    // A colour may only stand on the left: `skin*.8` works, `.8*skin` fails.
    Value Product() {
        Value value = Factor();
        while (const char sign = AcceptOneOf("*/%")) {
            const float factor = As<float>(Factor());
            if (sign == '*' && std::holds_alternative<Color>(value)) {
                // The factor is meant for the brightness, so the alpha is set back to 1.
                value = (As<Color>(value) * factor).WithAlpha(1);
            } else {
                const float left = As<float>(value);
                // Dividing by zero, or taking the remainder by it, ends in `Finite`'s error. The
                // remainder has the sign of its left side: `-7%3` is -1.
                value = Finite(sign == '*'   ? left * factor
                               : sign == '/' ? left / factor
                                             : std::fmod(left, factor));
            }
        }
        return value;
    }

    Value Factor() {
        if (Accept("-")) return -As<float>(Factor());
        if (Accept("(")) {
            const Value value = Comparison();
            Close();
            return value;
        }
        if (Accept("#")) {
            if (const auto color = Color::Parse(fmt::format("#{}", Name()))) return *color;
            Fail("a colour is written #RRGGBB");
        }
        // Has to come before `Name`, which accepts digits as well and would take `2` for a name.
        if (rest.find_first_of("0123456789.") == 0) return Literal();
        const std::string_view name = Name();
        // Only a bracket right behind it makes a name a function, so a value may share a
        // function's name.
        if (Accept("(")) return Call(name, Arguments());
        if (const auto value = source.names.Find(name)) return *value;
        Fail(fmt::format("unknown name \"{}\"", name));
    }

    // Stops at the first character that is not part of the number, so `2w` leaves `w` behind,
    // which `Evaluate` rejects.
    float Literal() {
        float number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc{}) Fail("a bad number");
        rest.remove_prefix(end - rest.data());
        return number;
    }

    // The opening bracket is already taken. At least one value is required, so `pick()` fails.
    std::vector<Value> Arguments() {
        std::vector<Value> values{Comparison()};
        while (Accept(",")) values.push_back(Comparison());
        Close();
        return values;
    }

    // All the values are worked out by now, so a `random` inside an option that `pick` passes over
    // has still been drawn.
    Value Call(std::string_view name, const std::vector<Value>& values) const {
        const int count = static_cast<int>(values.size());
        const auto number = [&](int index) { return As<float>(values[index]); };
        if (name == "sin" && count == 1) return std::sin(glm::radians(number(0)));
        if (name == "cos" && count == 1) return std::cos(glm::radians(number(0)));
        if (name == "random" && count == 2)
            return Finite(source.random.Range(number(0), number(1)));
        if (name == "pick") return values[source.random.Range(0, count)];
        if (name == "nth" && count > 1) {
            const int choices = count - 1;
            // Wraps around in both directions, where a single `%` would give a negative index.
            // With three choices, 4 gives 4 % 3 = 1, the second choice; -1 gives (-1 + 3) % 3 = 2,
            // the last.
            return values[1 + (RoundToInt(number(0)) % choices + choices) % choices];
        }
        Fail(fmt::format("there is no function \"{}\" of {} values", name, count));
    }

    std::string_view Name() {
        const std::string_view name(rest.begin(), std::ranges::find_if_not(rest, IsNameLetter));
        if (name.empty()) Fail("a value is missing");
        rest.remove_prefix(name.size());
        return name;
    }

    bool Accept(std::string_view sign) {
        if (!rest.starts_with(sign)) return false;
        rest.remove_prefix(sign.size());
        return true;
    }

    char AcceptOneOf(std::string_view signs) {
        for (const char& sign : signs) {
            if (Accept({&sign, 1})) return sign;
        }
        // Zero ends the loops in `Sum` and `Product`.
        return 0;
    }

    void Close() {
        if (!Accept(")")) Fail("\")\" is missing");
    }

    // Keeps NaN away from `Size`, whose test `size <= 0` it would pass.
    float Finite(float number) const {
        if (!std::isfinite(number)) Fail("the result is not a finite number");
        return number;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        source.reader.Fail(fmt::format("{} in \"{}\"", problem, text));
    }

    const FormulaReader& source;
    std::string_view text;
    std::string_view rest;
};

}  // namespace

// The innermost table wins, so a name can be redefined for an inner stretch without changing the
// outer one.
std::optional<Value> NamedValues::Find(std::string_view name) const {
    if (const auto found = own.find(name); found != own.end()) return found->second;
    return outer ? outer->Find(name) : std::nullopt;
}

float FormulaReader::Number() const {
    Formula formula(*this, reader.Word("a number"));
    return formula.As<float>(formula.Evaluate());
}

float FormulaReader::Size() const {
    const float size = Number();
    if (size <= 0) reader.Fail(fmt::format("a size must be above 0, not {}", size));
    return size;
}

int FormulaReader::Whole(int least, int most) const {
    const float number = Number();
    // The range is tested before the cast, which is undefined for a float that no int can hold.
    if (number < least || number > most || number != std::floor(number)) {
        reader.Fail(fmt::format("expected a whole number from {} to {}", least, most));
    }
    return static_cast<int>(number);
}

Color FormulaReader::Paint() const {
    Formula formula(*this, reader.Word("a colour"));
    return formula.As<Color>(formula.Evaluate());
}

// Only peeks until the word proves to be an assignment, so an empty result leaves it for the next
// read.
std::optional<std::pair<std::string, Value>> FormulaReader::Assignment() const {
    const std::string_view word = reader.Peek();
    const std::string name(word.begin(), std::ranges::find_if_not(word, IsNameLetter));
    if (name.empty() || !word.substr(name.size()).starts_with('=')) return std::nullopt;
    reader.Expect(word);
    return std::pair{name, Formula(*this, word.substr(name.size() + 1)).Evaluate()};
}

}  // namespace engine
