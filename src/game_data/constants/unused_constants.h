/*
 * Keeps constants in four namespaces, as plain compile-time values with no behaviour of their own.
 */
#pragma once

#include <string_view>

namespace game {

// Nothing in the game reads these.

namespace GameConst {
inline constexpr std::string_view PREFIX_DEFAULT_NICK_NAME = "New Player";
inline constexpr int MINIMUM_HERO_LEVEL = 1;
// This does not bound the account level, which levelling stops at `PlayerStatistics::MaxProgress`,
// 1,000,000.
inline constexpr int MAXIMUM_HERO_LEVEL = 1000;
}  // namespace GameConst

namespace SourcePath {
inline constexpr std::string_view GAME_RESOURCES_PATH = "_AppGame/Resources/";
}  // namespace SourcePath

namespace POOL {
inline constexpr std::string_view POOL_AUDIO = "Audio";
}  // namespace POOL

namespace GameMessageType {
inline constexpr std::string_view OnSceneLoaded = "OnSceneLoaded";
inline constexpr std::string_view OnSetNotchSetting = "OnSetNotchSetting";
inline constexpr std::string_view OnUpdateInventory = "OnUpdateInventory";
inline constexpr std::string_view OnReLogin = "OnReLogin";
// Same name and value as `POOL::POOL_AUDIO`; the separate namespaces let both exist, and changing
// one leaves the other as it was.
inline constexpr std::string_view POOL_AUDIO = "Audio";
inline constexpr std::string_view OnReLoginSuccessful = "OnReLoginSuccessful";
inline constexpr std::string_view OnPlayerMeChanged = "OnPlayerMeChanged";
}  // namespace GameMessageType

}  // namespace game
