#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game_data/config/zq_config_data_table.h"

namespace game {

/// One name from each of ten countries.
struct ConfigPlayerNameRecord {
    std::string vietnam;
    std::string korea;
    std::string thailand;
    std::string japan;
    std::string china;
    std::string usa;
    std::string england;
    std::string argentina;
    std::string brazil;
    std::string germany;

    CONFIG_COLUMNS(vietnam, korea, thailand, japan, china, usa, england, argentina, brazil, germany)
};

/// Player names by country. A country is the name of a column.
class ConfigPlayerName : public ZQConfigDataTable<ConfigPlayerNameRecord> {
public:
    /// The rows that hold `name`, in any letter case, for any country.
    std::vector<const ConfigPlayerNameRecord*> SearchPlayerByNameAcrossFields(
        std::string_view name) const;
    /// Both match in any letter case.
    const ConfigPlayerNameRecord* SearchPlayerByNameAndCountry(std::string_view name,
                                                               std::string_view country) const;
    /// Every row for a country that is spelled exactly as its column, otherwise none.
    std::vector<const ConfigPlayerNameRecord*> GetConfigRecordByCountry(
        std::string_view country) const;

private:
    void RebuildIndex() override { RebuildIndexByField("vietnam"); }
};

}  // namespace game
