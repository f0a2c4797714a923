#pragma once

#include <array>
#include <string_view>

#include "game_data/constants/enum_names.h"

namespace game {

/// The kinds of a piece as the price table writes them: each turret by its template's name.
enum class PipeConfigType {
    Straight,
    T,
    L,
    Plus,
    Straight_X2,
    Straight_Income,
    gatling_turret,
    canon_turret,
    laser_turret,
    flame_turret,
    tesla_turret,
    missile_turret,
    sniper_turret,
    shotgun_turret,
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
constexpr std::array<std::string_view, 23> MemberNames(PipeConfigType) {
    return {"Straight",
            "T",
            "L",
            "Plus",
            "Straight_X2",
            "Straight_Income",
            "gatling_turret",
            "canon_turret",
            "laser_turret",
            "flame_turret",
            "tesla_turret",
            "missile_turret",
            "sniper_turret",
            "shotgun_turret",
            "End_rocket",
            "End_mine",
            "End_freeze",
            "End_plane",
            "End_car",
            "End_poison",
            "End_fire",
            "End_wall",
            "End_buff_speed"};
}

}  // namespace game
