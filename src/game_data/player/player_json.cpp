/*
 * Turns the player record into JSON text and back with two recursive templates, Write and Read.
 * Both choose by type between a scalar, a map, a list and a record, and both take a record's
 * members from SavedFields::Each, so they agree on the names. Loading lays the file's values over
 * a new player and then calls KeepWithinLimits; an exception on the way discards the half-read
 * player.
 */
#include "game_data/player/player_json.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "game_data/player/player_limits.h"
#include "game_data/player/saved_fields.h"

namespace game {
namespace {

using nlohmann::json;

// A std::string is a range too. Counting it here, and shutting scalars out of List, keeps a text
// from being written as an array of characters.
template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, std::string>;
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
// A std::set has no `mapped_type`, so it is a list and is saved as an array.
template <class T>
concept List = std::ranges::range<T> && !Scalar<T> && !Map<T>;

template <class T>
json Write(const T& value) {
    json out;
    if constexpr (Scalar<T>) {
        out = value;
    } else if constexpr (Map<T>) {
        out = json::object();
        for (const auto& [key, item] : value) out[fmt::format("{}", key)] = Write(item);
    } else if constexpr (List<T>) {
        // Set before the loop so that an empty list is saved as [] and not as null. Read skips a
        // null, so an emptied `unlockedItems` would otherwise come back with its two default
        // names.
        out = json::array();
        for (const auto& item : value) out.push_back(Write(item));
    } else {
        SavedFields::Each(value,
                          [&](const char* name, const auto& member) { out[name] = Write(member); });
    }
    return out;
}

void Require(bool holds, const std::string& path, std::string_view kind) {
    if (!holds) throw std::runtime_error(fmt::format("{} is not {}", path, kind));
}

/// The nearest number that `T` can hold.
template <class T>
T ReadNumber(const json& in, const std::string& path) {
    using Limits = std::numeric_limits<T>;
    if (in.is_boolean()) return in.get<bool>();
    Require(in.is_number(), path, "a number");
    // The range is checked as a double, before the conversion: 3000000000 does not fit an int and
    // becomes 2147483647.
    const double number = in.get<double>();
    if (number >= static_cast<double>(Limits::max())) return Limits::max();
    if (number <= static_cast<double>(Limits::lowest())) return Limits::lowest();
    return in.get<T>();
}

template <class Key>
Key ReadKey(const std::string& text, const std::string& path) {
    // JSON keys are texts, so Write has turned a key of 12 into "12", and this turns it back.
    if constexpr (std::same_as<Key, int>) {
        const std::optional<int> number = engine::ParseInt(text);
        Require(number.has_value(), path, "a whole number");
        return *number;
    } else {
        return text;
    }
}

/// `path` names the value in errors. A null is an empty text, and leaves anything else as it is.
template <class T>
void Read(const json& in, T& value, const std::string& path) {
    if constexpr (std::same_as<T, std::string>) {
        Require(in.is_string() || in.is_null(), path, "a text");
        value = in.is_null() ? "" : in.get<std::string>();
    } else if (in.is_null()) {
        return;
    } else if constexpr (Scalar<T>) {
        value = ReadNumber<T>(in, path);
    } else if constexpr (Map<T>) {
        Require(in.is_object(), path, "an object");
        // Clearing makes the file's entries replace the defaults instead of mixing with them.
        value.clear();
        for (const auto& [key, item] : in.items()) {
            const std::string itemPath = path + "." + key;
            // `value[...]` creates the entry before it is read, so a key whose value is null still
            // gets an entry with its default.
            Read(item, value[ReadKey<typename T::key_type>(key, itemPath)], itemPath);
        }
    } else if constexpr (List<T>) {
        Require(in.is_array(), path, "an array");
        value.clear();
        for (const json& element : in) {
            if (element.is_null()) continue;
            typename T::value_type item{};
            Read(element, item, path + "[]");
            // Inserting at the end works for vectors and sets alike; a set has no `push_back`.
            value.insert(value.end(), std::move(item));
        }
    } else {
        Require(in.is_object(), path, "an object");
        SavedFields::Each(value, [&](const char* name, auto& member) {
            if (in.contains(name)) Read(in.at(name), member, path + "." + name);
        });
    }
}

}  // namespace

std::string PlayerToJson(const ClientDataPlayer& player) {
    // A stray byte in a name must not stop the game from saving.
    return Write(player).dump(-1, ' ', false, json::error_handler_t::replace);
}

ClientDataPlayer PlayerFromJson(std::string_view text) {
    ClientDataPlayer player;
    Read(json::parse(text), player, "PlayerData");
    // This must follow the reading, as ReadNumber only makes a number fit its type, not the game's
    // ranges.
    KeepWithinLimits(player);
    return player;
}

}  // namespace game
