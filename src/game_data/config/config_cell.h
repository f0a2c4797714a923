#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/date_time.h"

/// Names a record's columns, in the order of a line's cells:
///
///     struct ConfigSpriteResourceRecord {
///         std::string itemId;
///         std::string icon;
///         CONFIG_COLUMNS(itemId, icon)
///     };
#define CONFIG_COLUMNS(...)                                       \
    static constexpr std::string_view ColumnNames = #__VA_ARGS__; \
    std::vector<::game::Cell> Cells() {                           \
        return ::game::CellsOf(__VA_ARGS__);                      \
    }

namespace game {

/// What a table holds cannot be understood. Thrown in a post-load step, it ends that step.
struct ConfigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A field of an enumeration that counts from 0 and has a `MemberNames`.
struct EnumCell {
    std::span<const std::string_view> names;
    std::function<int()> get;
    std::function<void(int)> set;
};

/// One field of one row.
using Cell = std::variant<int*, float*, std::string*, std::int16_t*, std::int64_t*, double*, bool*,
                          engine::DateTime*, EnumCell>;

template <class Field>
Cell CellOf(Field& field) {
    if constexpr (std::is_enum_v<Field>) {
        static constexpr auto names = MemberNames(Field{});
        return EnumCell{names, [&field] { return static_cast<int>(field); },
                        [&field](int value) { field = static_cast<Field>(value); }};
    } else {
        return &field;
    }
}

template <class... Fields>
std::vector<Cell> CellsOf(Fields&... fields) {
    return {CellOf(fields)...};
}

/// Stores a cell's text in its field, the same in every locale. False when it does not convert.
bool ConvertData(std::string_view text, const Cell& cell);

}  // namespace game
