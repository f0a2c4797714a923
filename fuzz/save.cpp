#include <exception>
#include <optional>
#include <string>

#include "entries.h"
#include "game_data/player/player_json.h"

namespace fuzz {

void Save(std::string_view input) {
    // The game sets a record that throws aside, and starts anew.
    std::optional<game::ClientDataPlayer> player;
    try {
        player = game::PlayerFromJson(input);
    } catch (const std::exception&) {
        return;
    }
    // What was read must be saved, and then read back, as it is.
    const std::string saved = game::PlayerToJson(*player);
    std::string again;
    try {
        again = game::PlayerToJson(game::PlayerFromJson(saved));
    } catch (const std::exception& error) {
        Require(false, std::string("a saved record cannot be read back: ") + error.what());
    }
    Require(again == saved, "a saved record reads back otherwise");
}

}  // namespace fuzz
