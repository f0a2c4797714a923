/*
 * Builds flat JSON texts and starts POST requests that carry them.
 */
#include "game_data/web/post_json.h"

#include <nlohmann/json.hpp>

namespace game {

std::string JsonObjectText(std::initializer_list<JsonField> fields) {
    // Starting from an object rather than null makes an empty list give "{}".
    auto object = nlohmann::ordered_json::object();
    for (const JsonField& field : fields) {
        // A repeated key keeps its first place and takes the later value.
        std::visit([&](auto value) { object[std::string(field.key)] = value; }, field.value);
    }
    // The default handler would throw on bad UTF-8.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

engine::WebRequest PostJson(std::string url, std::string json) {
    return engine::WebRequest::Post(std::move(url), std::move(json),
                                    {.headers = {{"Content-Type", "application/json"}}});
}

}  // namespace game
