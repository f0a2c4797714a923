/*
 * Converts a cell's text to the type of the field that it belongs to. `ConvertData` visits the
 * cell, and the type it holds picks the `Convert` overload, so a new field type needs both a
 * member of `Cell` and an overload here. A false result tells the caller that the text does not
 * fit.
 */
#include "game_data/config/config_cell.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/text.h"

namespace game {
namespace {

// Leaves the field as it was when there is no value.
template <class Field, class Value>
bool Store(Field* field, const std::optional<Value>& value) {
    if (value) *field = static_cast<Field>(*value);
    return value.has_value();
}

/// Undoes the quoting of a spreadsheet's export.
std::string Unquote(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        plain += text[i];
        // Skips the second of two quotes, so a doubled quote counts once. The outer pair goes
        // afterwards: "say ""hi""" becomes say "hi".
        if (text.substr(i).starts_with("\"\"")) ++i;
    }
    if (plain.starts_with('"')) plain.erase(0, 1);
    if (plain.ends_with('"')) plain.pop_back();
    return plain;
}

bool Convert(std::string_view text, std::string* field) {
    // The two characters backslash and n, not a line break itself.
    constexpr std::string_view LineBreak = "\\n";
    field->clear();
    for (auto end = text.find(LineBreak); end != text.npos; end = text.find(LineBreak)) {
        field->append(text.substr(0, end)).push_back('\n');
        text.remove_prefix(end + LineBreak.size());
    }
    *field += Unquote(text);
    return true;
}

bool Convert(std::string_view text, int* field) {
    // An empty cell counts as 0 here. The other number types pass the empty text to their parser.
    return Store(field, engine::ParseInt(text.empty() ? "0" : text));
}

bool Convert(std::string_view text, std::int16_t* field) {
    const auto number = engine::ParseInt(text);
    // Checked before the cast, which would turn 40000 into -25536.
    return number && std::in_range<std::int16_t>(*number) && Store(field, number);
}

bool Convert(std::string_view text, std::int64_t* field) {
    return Store(field, engine::ParseInt64(text));
}

bool Convert(std::string_view text, float* field) {
    return Store(field, engine::ParseFloat(text));
}

bool Convert(std::string_view text, double* field) {
    return Store(field, engine::ParseDouble(text));
}

bool Convert(std::string_view text, bool* field) {
    *field = text == "1" || engine::EqualsIgnoreCase(engine::Trim(text), "true");
    return *field || text == "0" || engine::EqualsIgnoreCase(engine::Trim(text), "false");
}

bool Convert(std::string_view text, engine::DateTime* field) {
    constexpr std::string_view Pattern = "0000-00-00 00:00:00,000";
    const auto fits = [](char given, char wanted) {
        return wanted == '0' ? given >= '0' && given <= '9' : given == wanted;
    };
    // A 0 in the pattern takes any digit and the rest must match exactly, as must the length.
    // Whether the digits make a real date is left to `ParseIso`.
    if (!std::ranges::equal(text, Pattern, fits)) return false;
    std::string iso(text);
    iso[Pattern.find(' ')] = 'T';
    iso[Pattern.find(',')] = '.';
    return Store(field, engine::DateTime::ParseIso(iso));
}

bool Convert(std::string_view text, const EnumCell& field) {
    const auto found = std::ranges::find_if(field.names, [&](std::string_view name) {
        // Empty text matches the first name and so gives 0. For a rarity, " rare " gives 1.
        return text.empty() || engine::EqualsIgnoreCase(engine::Trim(text), name);
    });
    if (found == field.names.end()) return false;
    field.set(static_cast<int>(found - field.names.begin()));
    return true;
}

}  // namespace

bool ConvertData(std::string_view text, const Cell& cell) {
    return std::visit([&](const auto& field) { return Convert(text, field); }, cell);
}

}  // namespace game
