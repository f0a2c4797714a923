#pragma once

#include <array>
#include <string_view>

#include "game_data/constants/enum_names.h"

namespace game {

/// The kinds of a board piece. Every turret's end piece is the one kind `End`.
enum class PipeLineType {
    Start,
    End,
    Straight,
    T,
    L,
    Plus,
    Straight_X2,
    Straight_Income,
    End_rocket,
    End_mine,
    End_freeze,
    End_plane,
    End_car,
    End_poison,
    End_fire,
    End_wall,
    End_buff_speed,
};

/// The members as tables and saves spell them, by value.
constexpr std::array<std::string_view, 17> MemberNames(PipeLineType) {
    return {"Start",      "End",           "Straight",        "T",          "L",
            "Plus",       "Straight_X2",   "Straight_Income", "End_rocket", "End_mine",
            "End_freeze", "End_plane",     "End_car",         "End_poison", "End_fire",
            "End_wall",   "End_buff_speed"};
}

}  // namespace game
