#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "engine/net/web_request.h"

namespace game {

struct JsonField {
    std::string_view key;
    std::variant<std::string_view, int> value;
};

/// One flat JSON object with its keys in the given order. Bytes that are not UTF-8 are replaced.
std::string JsonObjectText(std::initializer_list<JsonField> fields);

/// Starts a POST whose body is declared as JSON.
engine::WebRequest PostJson(std::string url, std::string json);

}  // namespace game
