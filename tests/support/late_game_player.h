/*
 * Builds one densely filled player record for tests. LateGamePlayer sets the profile, statistics,
 * currencies, inventory and progress tables itself, and passes the activity and battle sections to
 * two helpers that fill them by loop. The values come from fixed literals and formulas, so
 * repeated calls yield the same record.
 */
#pragma once

#include <string>

#include "game_data/player/client_data_player.h"

namespace test {

inline void FillActivity(game::KeyActivity& activity) {
    // The claim columns use remainders, so they mix zero and non-zero entries: id 6 computes 0, 0
    // and 2.
    for (int id = 1; id <= 30; ++id) {
        activity.questDailyProgress[id] = id;
        activity.questDailyProgressClaimed[id] = id % 2;
        activity.questWeeklyProgress[id] = id * 2;
        activity.questWeeklyProgressClaimed[id] = id % 3;
        activity.achievementQuestProgress[id] = id * 100;
        activity.achievementQuestClaimed[id] = id % 4;
        activity.notifiedZombies.insert("zombie_of_chapter_" + std::to_string(id));
        activity.ClaimCampaign(id);
        for (const int wave : {3, 6, 10}) activity.ClaimWave(id, wave);
    }
    activity.questWeeklyStar[20] = {"GE", 5, "note"};
    activity.questWeeklyStarClaimed[20] = true;
    activity.currentWeeklyStar = 35;
}

inline void FillBattle(game::KeyBattle& battle) {
    // The whole battle is assigned before the loop, since assigning it afterwards would drop the
    // pipes added below.
    battle = {{{"scout", 2}}, {31, 7, 140, 3, {}, {}}, 8};
    for (int tile = 0; tile < 40; ++tile) {
        battle.lastbattleData.pipeSetupData.push_back(
            {{tile * 0.1f, -1.5f}, {1, 90, 270}, "Straight", 2});
    }
    battle.lastbattleData.pipeOnCreate.push_back({{1, 2}, {3, 4, 5}, "gatling_turret", 3});
}

/// A large record in which no field has its default.
inline game::ClientDataPlayer LateGamePlayer() {
    game::ClientDataPlayer player;
    player.PlayerId = "0A1B2C";
    player.Profile = {"Zoë \"{Brass}\"", "rank7"};
    // 9'007'199'254'740'993 is 2^53 + 1, the first whole number a double cannot hold; a detour
    // through one would turn it into ...992.
    player.Statistic = {31, 7, 9, 4, 9'007'199'254'740'993, 5, 48, 1200, 1};
    player.Currency.SetGold(1'250'000);
    player.Currency.SetGem(900);
    player.Currency.SetSkillPoint(12);
    player.Currency.SetGoldBattle(-3);
    // Rewrites the items a new player already holds and adds none. The whole item is replaced, so
    // its itemId is passed back in to survive.
    for (auto* items : {&player.Inventory.listHeroes, &player.Inventory.listItems}) {
        for (game::ItemInventoryData& item : *items) {
            item = {item.itemId,
                    "class",
                    "instance",
                    2,
                    {{"lv", "40"}, {"shards", "17"}, {"tier", "4"}}};
        }
    }
    game::PlayerData& data = player.Data;
    data.KeyFormation.listSlots = {{"scout", 2, 3, 4, 5}};
    data.KeyTutorial = {true, true};
    data.KeyHeroUpgrade.listUpgrades["scout"] = {{"haste", 2}};
    for (int node = 1; node <= 120; ++node) data.KeySkillTree.skillInventory[node] = true;
    data.KeySkillTree.totalSkillPoints = {{"atk", 80}, {"hp", 120}};
    data.KeySkillTree.unlockedItems = {"End_mine", "End_wall"};
    data.ListRewardsIngame = {{"GO", 10, ""}};
    FillActivity(data.KeyActivity);
    FillBattle(data.KeyBattle);
    return player;
}

}  // namespace test
