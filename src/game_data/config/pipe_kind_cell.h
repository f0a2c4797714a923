#pragma once

#include <string_view>

#include <fmt/core.h>

#include "game_data/config/config_cell.h"
#include "game_data/constants/pipe_line_type.h"

namespace game {

/// The kind that a cell of the row `id` names. Throws `ConfigError` when it names none.
inline PipeLineType ParsePipeKindCell(std::string_view cell, int id) {
    if (const auto kind = ParseMember<PipeLineType>(cell)) return *kind;
    throw ConfigError(fmt::format(
        "HeroConfig: Can not convert string {0} to enum PipeLineType, id={1}", cell, id));
}

}  // namespace game
