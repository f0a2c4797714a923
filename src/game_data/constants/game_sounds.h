/*
 * Gives effect clips and music tracks compile-time names, so that calling code passes a checked
 * identifier rather than a loose string. A mistyped constant stops the build, while a mistyped
 * value compiles and only shows when the clip is looked up by name. The values follow no single
 * pattern, so none can be worked out from its constant. Effects and music sit in separate
 * namespaces, which keeps a track from being taken for an effect at the call site.
 */
#pragma once

#include <string_view>

namespace game {

/// The names of the effect clips. Letter case matters.
namespace GameSFX {
// The prefix is in capitals here and in small letters at `BUTTON_CLICK`, so copy a value exactly
// as the clip is named.
inline constexpr std::string_view VICTORY = "SFX_Battle_Victory";
inline constexpr std::string_view DEFEAT = "SFX_Battle_Defeat";
inline constexpr std::string_view BUTTON_CLICK = "sfx_button_click";
// `AnnounceLevel` asks for this once per announced level, so a single large gain of experience can
// request it many times in a row.
inline constexpr std::string_view LEVEL_UP = "SFX_PlayerLevelUp";
inline constexpr std::string_view EQUIP_GEAR = "SFX_Menu_EquipGear";
inline constexpr std::string_view COLLECT_COIN = "sfx_collect_coin";
// The number belongs to the clip's name: this is a second clip beside `COLLECT_COIN`, not a repeat
// count.
inline constexpr std::string_view COLLECT_COIN_2 = "sfx_collect_coin_2";
inline constexpr std::string_view DRUM_ROLL = "sfx_drum_roll";
inline constexpr std::string_view VICTORY_JINGLE = "sfx_victory_jingle";
inline constexpr std::string_view CREEP_ATTACK_HIT = "sfx_creep_attack_hit";
inline constexpr std::string_view ALERT_2 = "sfx_alert_2";
inline constexpr std::string_view OPEN_METAL_DOOR = "sfx_open_metal_door";
inline constexpr std::string_view CLOSE_METAL_DOOR = "sfx_close_metal_door";
// There is no "sfx_" in this value, and adding one to match its neighbours would name a different
// clip.
inline constexpr std::string_view NOT_ENOGH_MONEY = "not_enough_money";
inline constexpr std::string_view CLICK_CAMPAIGN = "SFX_Menu_CampaignTab_Tap";
// The value shares no word with the constant, so search for both when you trace or replace this
// clip.
inline constexpr std::string_view DEPLOY_PIECE = "switchWeapon";
inline constexpr std::string_view ZOMBIE_SOUND = "sfx_zombie_sound";
inline constexpr std::string_view ROCKET_LAUNCH = "vfxa_shoot_rocket02";
inline constexpr std::string_view ROCKET_EXPLODE = "explode";
// This differs from `MINE_EXPLODE` only at the end, "sparkle2" against "poof"; swapping the two
// would still compile.
inline constexpr std::string_view MINE_SETUP = "vfxa_explosion_sparkle2";
inline constexpr std::string_view MINE_EXPLODE = "vfxa_explosion_poof";
inline constexpr std::string_view PLANE_FLY = "plane_engine";
inline constexpr std::string_view SFX_FLAMETHROWER_FIRE = "sfx_flamethrower_fire";
inline constexpr std::string_view SFX_LASER = "laser-beam";
inline constexpr std::string_view SFX_GATLING = "gun_single";
inline constexpr std::string_view SFX_TESLA = "tesla_shock";
inline constexpr std::string_view FREEZE = "freeze";
inline constexpr std::string_view ZOMBIE_BROKE = "zombie_broke";
inline constexpr std::string_view TURRET_HIT = "turret_hit";
inline constexpr std::string_view GRENADE_THROW = "vfxa_shoot_grenade";
inline constexpr std::string_view SPEED_BUFF_HIT = "vfxa_explosion_frost";
inline constexpr std::string_view POISON_SPLASH = "vfxa_explosion_acid";
// The clip is named after another event, so replacing it for that event also changes how a landing
// wall sounds.
inline constexpr std::string_view WALL_LAND = "sfx_boss_rocket_explosion";
inline constexpr std::string_view CAR_ENGINE = "car_engine";
inline constexpr std::string_view FIRE_CRACKLE = "fire_crackle";

// Never played, and not shipped.
inline constexpr std::string_view CLICK_NO_ACTION = "sfx_click_no_action";
inline constexpr std::string_view CLICK_TAB = "sfx_click_tab";
inline constexpr std::string_view PROMOTION_UP = "sfx_upgrade_promotion";
inline constexpr std::string_view STAR_UP = "sfx_upgrade_star";
inline constexpr std::string_view PURCHASE_ITEM = "sfx_purchase";
inline constexpr std::string_view BUTTON_BACK = "sfx_button_back";
inline constexpr std::string_view ENHANCE_GEAR = "SFX_Menu_EnhanceGear";
inline constexpr std::string_view OPEN_CARD = "sfx_open_card";
inline constexpr std::string_view REWARD = "sfx_reward";
inline constexpr std::string_view BAD_LUCK = "sfx_bad_luck";
inline constexpr std::string_view MINOR_LUCK = "sfx_minor_luck";
inline constexpr std::string_view MAJOR_LUCK = "sfx_major_luck";
inline constexpr std::string_view ALERT = "sfx_alert";
inline constexpr std::string_view PIECE_LEVEL_UP = "trainup";
inline constexpr std::string_view ROLL_PIECE = "sfx_wheel_spin_tick";
}  // namespace GameSFX

/// The names of the music tracks.
namespace GameMusicLibrary {
// Track names end in "_theme" and carry no prefix, unlike most effect names.
inline constexpr std::string_view MENU = "menu_theme";
inline constexpr std::string_view BATTLE_THEME = "battle_theme";

// Never played, and not shipped.
inline constexpr std::string_view TITLE_THEME = "title_theme";
inline constexpr std::string_view BOSS_BATTLE = "boss_battle_theme";
inline constexpr std::string_view ARENA_THEME = "arena_battle_theme";
inline constexpr std::string_view DUNGEON_THEME = "dungeon_battle_theme";
}  // namespace GameMusicLibrary

}  // namespace game
