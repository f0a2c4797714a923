#pragma once

#include <string_view>

namespace game {

/// The keys of the save store.
namespace GameSaveKey {
inline constexpr std::string_view KEY_PLAYER_DATA = "PlayerData";
inline constexpr std::string_view KEY_CACHE_SELECT_SKILL = "SelectSkills";
}  // namespace GameSaveKey

/// Reward item ids, and the names of values that are exchanged with services.
namespace PFConstants {
inline constexpr std::string_view STAT_LEVEL = "level";
inline constexpr std::string_view GOLD = "GO";
inline constexpr std::string_view GEM = "GE";

// Not in use.
inline constexpr std::string_view STAT_SERVER = "server";
inline constexpr std::string_view STAT_OLD_SERVER = "old_server";
inline constexpr std::string_view STAT_EXP = "exp";
inline constexpr std::string_view STAT_LEVEL_UPGRADE = "level_upgrade";
inline constexpr std::string_view STAT_SPEND_MONEY = "spend";
inline constexpr std::string_view CLASS_HERO = "Hero";
inline constexpr std::string_view CS_UPDATE_USER_DATA = "UpdateUserData";
inline constexpr std::string_view CS_UPDATE_TRANSACTION = "UpdateTransaction";
}  // namespace PFConstants

}  // namespace game
