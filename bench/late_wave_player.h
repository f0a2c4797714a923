#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game_data/player/client_data_player.h"
#include "game_data/player/item_inventory_data.h"

namespace late_wave {

using namespace game;

/// The last wave of the last chapter: a boss and 45 zombies of four kinds within half a minute.
constexpr int Chapter = 20;
constexpr int Wave = 10;

/// How far the bot brings a player in eighteen chapters: its turrets' levels, its skills and its
/// special pieces, as `build/autoplay --seed 1 --chapters 18` leaves them.
inline ClientDataPlayer BotAfterEighteenChapters() {
    ClientDataPlayer player;
    player.PlayerId = "B0B018";
    player.Profile = {"Bot", "swordman"};
    player.Statistic.LevelMap = Chapter;
    player.Statistic.Wave = Wave;
    player.Currency.SetSkillPoint(16);
    const std::vector<std::pair<std::string, int>> levels = {
        {"gatling_turret", 12}, {"canon_turret", 12},  {"laser_turret", 7},  {"flame_turret", 8},
        {"tesla_turret", 7},    {"missile_turret", 7}, {"sniper_turret", 1}, {"shotgun_turret", 11},
        {"End_rocket", 4},      {"End_mine", 6},       {"End_car", 11},      {"End_fire", 4},
        {"End_wall", 2}};
    for (auto* entries : {&player.Inventory.listHeroes, &player.Inventory.listItems}) {
        for (ItemInventoryData& entry : *entries) {
            const auto level =
                std::ranges::find(levels, entry.itemId, &std::pair<std::string, int>::first);
            if (level != levels.end()) ItemHero::SetLevel(entry, level->second);
        }
    }
    PlayerData& data = player.Data;
    data.KeyTutorial = {true, true};
    for (int node = 1; node <= 56; ++node) data.KeySkillTree.skillInventory[node] = true;
    data.KeySkillTree.totalSkillPoints = {{"atk", 28}, {"hp", 390}, {"income", 13}};
    data.KeySkillTree.unlockedItems = {"End_buff_speed", "End_car",    "End_fire",
                                       "End_freeze",     "End_mine",   "End_plane",
                                       "End_poison",     "End_rocket", "End_wall"};
    for (const char* zombie : {"zombie_boss", "zombie_drinker", "zombie_fat", "zombie_fat_boss",
                               "zombie_mask", "zombie_medic", "zombie_monster", "zombie_rat",
                               "zombie_soldier", "zombie_soldier_boss", "zombie_walker"}) {
        data.KeyActivity.notifiedZombies.insert(zombie);
    }
    return player;
}

/// A full board, saved in the setup phase of the wave: the Start piece in the middle with four
/// crosses of the third level around it, which feed five turrets and three special pieces, and
/// spare pipes on the other tiles.
inline DataPipeBattle FullBoard() {
    DataPipeBattle board{.chapter = Chapter, .wave = Wave, .currentGold = 25};
    const auto put = [&](const char* type, int column, int row, int level = 1) {
        board.pipeSetupData.push_back(
            {{static_cast<float>(column), static_cast<float>(row)}, {0, 0, 0}, type, level});
    };
    put("Start", 2, 2);
    for (const auto& [column, row] : {std::pair{1, 2}, {3, 2}, {2, 1}, {2, 3}}) {
        put("Plus", column, row, 3);
    }
    put("gatling_turret", 0, 2);
    put("canon_turret", 4, 2);
    put("flame_turret", 2, 0);
    put("tesla_turret", 2, 4);
    put("shotgun_turret", 1, 1);
    put("End_rocket", 3, 3);
    put("End_car", 1, 3);
    put("End_mine", 3, 1);
    for (const auto& [column, row] : {std::pair{0, 0},
                                      {1, 0},
                                      {3, 0},
                                      {4, 0},
                                      {0, 1},
                                      {4, 1},
                                      {0, 3},
                                      {4, 3},
                                      {0, 4},
                                      {1, 4},
                                      {3, 4},
                                      {4, 4}}) {
        put("L", column, row, 2);
    }
    return board;
}

/// The bot's player in the setup phase of that wave, on the full board.
inline ClientDataPlayer PlayerAtLateWave() {
    ClientDataPlayer player = BotAfterEighteenChapters();
    player.Data.KeyBattle = {{}, FullBoard(), 10};
    return player;
}

}  // namespace late_wave
