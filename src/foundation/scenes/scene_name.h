/*
 * Holds the scene names as constants and tests the active scene against the main menu's.
 */
#pragma once

#include <string_view>

#include "engine/scene/scenes.h"

namespace game::SceneName {

inline constexpr std::string_view None = "none";
inline constexpr std::string_view Login = "scene_login";
inline constexpr std::string_view Main_Menu = "scene_main_menu";
inline constexpr std::string_view Battle = "scene_battle";
inline constexpr std::string_view EditUI = "scene_edit_ui";

// Only the main menu counts; in the battle scene this is false.
inline bool IsMainGameScene() {
    return engine::ActiveSceneName() == Main_Menu;
}

}  // namespace game::SceneName
