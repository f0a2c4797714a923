#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/text.h"

/// Names and flags of enumerations. One takes part through a function in its own namespace that
/// lists its members in the order of their values:
///
///     std::vector<EnumMember<Side>> MembersOf(Side) { return {{"Left", Side::Left}, ...}; }
namespace game {

template <class E>
struct EnumMember {
    std::string_view name;
    E value;
};

template <class E>
concept ListedEnum = std::is_enum_v<E> && requires(E value) {
    MembersOf(value);
};

namespace EnumExtension {
namespace detail {

template <class E>
std::uint64_t ToUInt64(E value) {
    return static_cast<std::uint64_t>(static_cast<std::underlying_type_t<E>>(value));
}

template <ListedEnum E, class Texts>
E ParseFlags(const Texts& texts) {
    const auto members = MembersOf(E{});
    std::uint64_t bits = 0;
    for (const std::string_view text : texts) {
        for (const std::string_view name : engine::Split(text, ',')) {
            const auto member =
                std::ranges::find(members, engine::Trim(name), &EnumMember<E>::name);
            if (member == members.end()) return E{};
            bits |= ToUInt64(member->value);
        }
    }
    return static_cast<E>(bits);
}

}  // namespace detail

/// Whether the two share one of their low 32 bits.
template <class A, class B>
bool IsSet(A value, B mask) {
    return static_cast<std::uint32_t>(detail::ToUInt64(value) & detail::ToUInt64(mask)) != 0;
}

/// The members that share a bit with `flags`; nothing when none does.
template <ListedEnum E>
std::optional<std::vector<E>> SplitFlagEnumToList(E flags) {
    std::vector<E> found;
    for (const auto& member : MembersOf(flags)) {
        if (detail::ToUInt64(member.value) & detail::ToUInt64(flags)) found.push_back(member.value);
    }
    if (found.empty()) return {};
    return found;
}

/// A decimal number, a name in its exact case, or names between commas; 0 for anything else.
template <ListedEnum E>
E Parse(std::string_view text) {
    if (const auto number = engine::ParseInt(text)) return static_cast<E>(*number);
    return detail::ParseFlags<E>(engine::Split(text, ','));
}

template <ListedEnum E>
E Parse(const std::vector<std::string>& texts) {
    return texts.size() == 1 ? Parse<E>(texts.front()) : detail::ParseFlags<E>(texts);
}

/// Throws for an empty text.
template <ListedEnum E>
E Parse(std::string text, char separator) {
    if (text.empty()) throw std::invalid_argument("Argumnent text is null or empty");
    std::ranges::replace(text, separator, ',');
    return Parse<E>(text);
}

/// The first member follows the last.
template <ListedEnum E>
E Next(E value) {
    const auto members = MembersOf(value);
    auto member = std::ranges::find(members, value, &EnumMember<E>::value);
    if (member != members.end()) ++member;
    return member == members.end() ? members.front().value : member->value;
}

template <ListedEnum E>
int LengthEnum(E value) {
    return static_cast<int>(MembersOf(value).size());
}

/// `percent` is a fraction: 0.1 adds a tenth.
inline float IncreasePercent(float& value, float percent) {
    return value *= 1 + percent;
}

inline int IncreasePercent(int& value, float percent) {
    return value = engine::RoundToInt((1 + percent) * static_cast<float>(value));
}

}  // namespace EnumExtension

namespace ExtensionMethods {

template <ListedEnum E>
E ToEnum(std::string_view text) {
    return EnumExtension::Parse<E>(text);
}

template <ListedEnum E>
std::vector<E> ToEnums(const std::vector<std::string>& texts) {
    std::vector<E> values;
    for (const std::string& text : texts) values.push_back(ToEnum<E>(text));
    return values;
}

template <ListedEnum E>
std::vector<E> ToEnum(const std::vector<std::string>& texts) {
    return ToEnums<E>(texts);
}

}  // namespace ExtensionMethods
}  // namespace game
