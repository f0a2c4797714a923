/*
 * Translates numbers and texts to and from the JSON text held by the inherited save store. Getters
 * parse what `Get` returns, and setters pass formatted text to `Set`, so change tracking and
 * writing stay in the base class.
 */
#include "engine/storage/preference_store.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/store_file.h"

namespace engine {
namespace {

bool FitsInt(double number) {
    return number == std::trunc(number) && number >= std::numeric_limits<int>::min() &&
           number <= std::numeric_limits<int>::max();
}

}  // namespace

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    return ParseFloat(Get(key).value_or("")).value_or(fallback);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const auto number = ParseDouble(Get(key).value_or(""));
    // A stored 2.5 or 3e9 gives the fallback. The range is checked before the cast because casting
    // a double that `int` cannot hold is undefined.
    return number && FitsInt(*number) ? static_cast<int>(*number) : fallback;
}

std::string PreferenceStore::GetText(std::string_view key, std::string_view fallback) const {
    const auto value = nlohmann::json::parse(Get(key).value_or("null"));
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // JSON cannot spell infinity or NaN, and one such value would make the whole file fail to
    // format.
    if (!std::isfinite(value)) {
        LogError("The preference {} cannot be {}", key, value);
        return;
    }
    Set(key, fmt::format("{}", value));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, std::to_string(value));
}

void PreferenceStore::SetText(std::string_view key, std::string_view value) {
    Set(key, QuoteJson(value));
}

}  // namespace engine
