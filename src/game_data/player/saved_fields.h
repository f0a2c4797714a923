/*
 * Lists the saved members of each record type in one `Each` overload per type, so that writing and
 * reading share a single description. The caller's `field` gets a name and a reference to the
 * member, and when that member is itself a record, the caller comes back to `Each` with it, from
 * ClientDataPlayer down to single coordinates. A member that is not listed is neither written nor
 * read, so after a load it has its default.
 */
#pragma once

#include <concepts>
#include <type_traits>

#include "game_data/player/client_data_player.h"

namespace game {

// Stripping const lets one overload serve a const record, for writing, and a mutable one, for
// reading; `field` then gets the members with the same constness. `same_as` allows no conversions,
// so a record matches only the overload of its own type.
template <class Record, class T>
concept MaybeConst = std::same_as<std::remove_const_t<Record>, T>;

/// The layout of the save, for reading and writing alike: `Each(record, field)` calls
/// `field(name, member)` for every saved member. Players' files hold these names, so none may
/// change.
struct SavedFields {
    // A Vec2 becomes an object with the keys "x" and "y". Members are found by name on reading, so
    // the order of the calls does not matter for loading.
    static void Each(MaybeConst<engine::Vec2> auto& record, auto field) {
        field("x", record.x);
        field("y", record.y);
    }

    static void Each(MaybeConst<engine::Vec3> auto& record, auto field) {
        field("x", record.x);
        field("y", record.y);
        field("z", record.z);
    }

    static void Each(MaybeConst<CustomItemReward> auto& record, auto field) {
        field("itemId", record.itemId);
        field("quantity", record.quantity);
        field("customData", record.customData);
    }

    static void Each(MaybeConst<HeroSlotData> auto& record, auto field) {
        field("prefabName", record.prefabName);
        field("level", record.level);
        field("xp", record.xp);
        field("shards", record.shards);
        field("tier", record.tier);
    }

    static void Each(MaybeConst<CardUpgradeData> auto& record, auto field) {
        field("name", record.name);
        field("level", record.level);
    }

    static void Each(MaybeConst<ItemInventoryData> auto& record, auto field) {
        field("itemId", record.itemId);
        field("itemClass", record.itemClass);
        field("itemInstanceId", record.itemInstanceId);
        field("remainingUses", record.remainingUses);
        // Level, tier, shards and the other ItemHero properties travel in this map, as in
        // {"lv":"5"}, so a new property kept there is saved without a new line here.
        field("customData", record.customData);
    }

    static void Each(MaybeConst<DataPipeBattle::PipeData> auto& record, auto field) {
        field("pos", record.pos);
        field("rot", record.rot);
        field("type", record.type);
        field("level", record.level);
    }

    static void Each(MaybeConst<DataPipeBattle> auto& record, auto field) {
        field("chapter", record.chapter);
        field("wave", record.wave);
        field("currentGold", record.currentGold);
        field("currentRoll", record.currentRoll);
        // Both piece lists are arrays whose elements go through the PipeData overload above.
        field("pipeSetupData", record.pipeSetupData);
        field("pipeOnCreate", record.pipeOnCreate);
    }

    static void Each(MaybeConst<KeyFormation> auto& record, auto field) {
        field("listSlots", record.listSlots);
    }

    static void Each(MaybeConst<KeyActivity> auto& record, auto field) {
        // Maps with number keys become objects with text keys: quest 7 at progress 3 is saved as
        // {"7":3}.
        field("questDailyProgress", record.questDailyProgress);
        field("questDailyProgressClaimed", record.questDailyProgressClaimed);
        field("questWeeklyProgress", record.questWeeklyProgress);
        field("questWeeklyProgressClaimed", record.questWeeklyProgressClaimed);
        field("questWeeklyStar", record.questWeeklyStar);
        field("questWeeklyStarClaimed", record.questWeeklyStarClaimed);
        field("currentWeeklyStar", record.currentWeeklyStar);
        field("achievementQuestProgress", record.achievementQuestProgress);
        field("achievementQuestClaimed", record.achievementQuestClaimed);
        field("chapterClaimed", record.chapterClaimed);
        // The nested maps give nested objects: wave 5 of chapter 2 is saved as {"2":{"5":true}}.
        field("waveClaimed", record.waveClaimed);
        field("notifiedZombies", record.notifiedZombies);
    }

    static void Each(MaybeConst<KeyTutorial> auto& record, auto field) {
        field("tutorialLevelUpTurret", record.tutorialLevelUpTurret);
        field("tutorialBattle", record.tutorialBattle);
    }

    static void Each(MaybeConst<KeyHeroUpgrade> auto& record, auto field) {
        field("listUpgrades", record.listUpgrades);
    }

    static void Each(MaybeConst<KeySkillTree> auto& record, auto field) {
        field("skillInventory", record.skillInventory);
        field("totalSkillPoints", record.totalSkillPoints);
        // A file without this name leaves the default "End_rocket" and "End_car" unlocked, while a
        // list in the file replaces them, even an empty one.
        field("unlockedItems", record.unlockedItems);
    }

    static void Each(MaybeConst<KeyBattle> auto& record, auto field) {
        field("listUnitDeploy", record.listUnitDeploy);
        field("lastbattleData", record.lastbattleData);
        field("lastHP", record.lastHP);
    }

    // Each feature is an object of its own. If the file lacks one, that feature keeps a new
    // player's values and the others still load.
    static void Each(MaybeConst<PlayerData> auto& record, auto field) {
        field("KeyFormation", record.KeyFormation);
        field("KeyActivity", record.KeyActivity);
        field("KeyTutorial", record.KeyTutorial);
        field("KeyHeroUpgrade", record.KeyHeroUpgrade);
        field("KeySkillTree", record.KeySkillTree);
        field("ListRewardsIngame", record.ListRewardsIngame);
        field("KeyBattle", record.KeyBattle);
    }

    static void Each(MaybeConst<PlayerProfile> auto& record, auto field) {
        field("displayName", record.displayName);
        field("avatar", record.avatar);
    }

    // After a load KeepWithinLimits brings LevelMap, Wave, LongestWave, Level and Exp into range.
    // A number added here gets no such treatment unless it is added there too.
    static void Each(MaybeConst<PlayerStatistics> auto& record, auto field) {
        field("LevelMap", record.LevelMap);
        field("Wave", record.Wave);
        field("LongestWave", record.LongestWave);
        field("GameCoin", record.GameCoin);
        field("ExpBattle", record.ExpBattle);
        field("LevelBattle", record.LevelBattle);
        field("Level", record.Level);
        field("Exp", record.Exp);
        field("changedName", record.changedName);
    }

    static void Each(MaybeConst<PlayerCurrency> auto& record, auto field) {
        // These members are private, which is why PlayerCurrency names this struct a friend.
        // Reading assigns to them directly and bypasses the setters, so no event is raised. The
        // saved name is "Gold" while the member is `gold`: the text is what ties a file to the
        // member.
        field("Gold", record.gold);
        field("Gem", record.gem);
        field("SkillPoint", record.skillPoint);
        field("GoldBattle", record.goldBattle);
    }

    static void Each(MaybeConst<PlayerInventory> auto& record, auto field) {
        // A list in the file replaces the entries that the constructor made. A turret that is
        // absent from it has no entry after loading, and GetHeroData then reports it at level 1.
        field("listHeroes", record.listHeroes);
        field("listItems", record.listItems);
    }

    // The root of the save, whose names are the file's top-level keys. Read's error paths begin
    // with "PlayerData" for this record, so a bad wave is reported as "PlayerData.Statistic.Wave",
    // and the progress records appear under "PlayerData.Data".
    static void Each(MaybeConst<ClientDataPlayer> auto& record, auto field) {
        field("PlayerId", record.PlayerId);
        field("Profile", record.Profile);
        field("Statistic", record.Statistic);
        field("Currency", record.Currency);
        field("Data", record.Data);
        field("Inventory", record.Inventory);
    }
};

}  // namespace game
