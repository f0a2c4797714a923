#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/text.h"

namespace game {

/// An enumeration that counts from 0 and lists its members' names in a `MemberNames` overload.
template <class Enum>
concept NamedEnum = requires(Enum value) {
    MemberNames(value);
};

/// The member's name, or the number of a value that is no member.
template <NamedEnum Enum>
std::string MemberName(Enum value) {
    constexpr auto names = MemberNames(Enum{});
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? std::string(names[index])
                                : std::to_string(static_cast<int>(value));
}

/// Takes a member's exact name or any number, with white space around it.
template <NamedEnum Enum>
std::optional<Enum> ParseMember(std::string_view text) {
    constexpr auto names = MemberNames(Enum{});
    const auto named = std::ranges::find(names, engine::Trim(text));
    if (named != names.end()) return static_cast<Enum>(named - names.begin());
    if (const auto number = engine::ParseInt(text)) return static_cast<Enum>(*number);
    return std::nullopt;
}

}  // namespace game
