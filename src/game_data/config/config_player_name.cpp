/*
 * Searches a table whose columns are countries, by way of a list that pairs each column's name
 * with a pointer to the matching member. The name searches read cells through that pointer, while
 * the query by country uses the list only to check that the country exists.
 */
#include "game_data/config/config_player_name.h"

#include <algorithm>

#include "engine/core/text.h"

namespace game {
namespace {

using Row = ConfigPlayerNameRecord;

struct Country {
    std::string_view name;
    std::string Row::*column;

    bool Holds(const Row& row, std::string_view playerName) const {
        return engine::EqualsIgnoreCase(row.*column, playerName);
    }
};

// Names must be in lower case here: `FindCountry` compares exactly, and one caller lowers its
// argument first.
constexpr Country Countries[] = {
    {"vietnam", &Row::vietnam}, {"korea", &Row::korea},         {"thailand", &Row::thailand},
    {"japan", &Row::japan},     {"china", &Row::china},         {"usa", &Row::usa},
    {"england", &Row::england}, {"argentina", &Row::argentina}, {"brazil", &Row::brazil},
    {"germany", &Row::germany},
};

const Country* FindCountry(std::string_view name) {
    const Country* found = std::ranges::find(Countries, name, &Country::name);
    return found == std::end(Countries) ? nullptr : found;
}

}  // namespace

std::vector<const Row*> ConfigPlayerName::SearchPlayerByNameAcrossFields(
    std::string_view name) const {
    return FindAll([&](const Row& row) {
        // Stops at the first country that matches, so a row holding the name twice is still listed
        // once.
        return std::ranges::any_of(
            Countries, [&](const Country& country) { return country.Holds(row, name); });
    });
}

const Row* ConfigPlayerName::SearchPlayerByNameAndCountry(std::string_view name,
                                                          std::string_view country) const {
    const Country* known = FindCountry(engine::ToLower(country));
    return known ? FindFirst([&](const Row& row) { return known->Holds(row, name); }) : nullptr;
}

std::vector<const Row*> ConfigPlayerName::GetConfigRecordByCountry(std::string_view country) const {
    if (!FindCountry(country)) return {};
    // Each row has a cell for every country, so a known country selects them all.
    return FindAll([](const Row&) { return true; });
}

}  // namespace game
