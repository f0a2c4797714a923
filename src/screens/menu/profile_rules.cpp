/*
 * Decides what the profile, ranking and gallery screens show and applies the changes made there. A
 * name change goes through two steps that share the `changedName` flag: NameChangeRefusal judges
 * the name and the gems, then ApplyNameChange charges and saves without judging again. The ranking
 * and gallery functions leave their inputs untouched and build new lists from them.
 */
#include "screens/menu/profile_rules.h"

#include <algorithm>

#include <fmt/core.h>

#include "foundation/helpers/saturating.h"
#include "game_data/constants/game_keys.h"
#include "game_data/player/client_data_player.h"

namespace game {

namespace {

constexpr int ShortestName = 3;
constexpr int LongestName = 15;
constexpr int BundleAmount = 1000;
constexpr std::string_view BundleShards[] = {
    "shard_gatling_turret", "shard_canon_turret",   "shard_laser_turret",  "shard_flame_turret",
    "shard_tesla_turret",   "shard_missile_turret", "shard_sniper_turret", "shard_shotgun_turret"};

/// A letter beyond the first 65,536 takes two units, and four bytes in UTF-8.
int Utf16Length(std::string_view text) {
    // Each byte that does not continue a character (10xxxxxx) counts one unit, and a lead byte of
    // a four-byte character (11110xxx) counts one more. So the bytes C3 A9 make 1 unit, and F0 9F
    // 98 80 make 2.
    int units = 0;
    for (const char byte : text) {
        const auto value = static_cast<unsigned char>(byte);
        if ((value & 0xC0) != 0x80) ++units;
        if ((value & 0xF8) == 0xF0) ++units;
    }
    return units;
}

}  // namespace

std::optional<std::string> AvatarRefusal(int level, const ConfigAvatarRecord& avatar) {
    if (level >= avatar.lv_required) return std::nullopt;
    return fmt::format("Unlock at level {0}", avatar.lv_required);
}

bool IsValidUsername(std::string_view name) {
    const int length = Utf16Length(name);
    return !name.empty() && length >= ShortestName && length <= LongestName;
}

std::string NameChangePrice(const ClientDataPlayer& player) {
    return player.Statistic.changedName ? fmt::format("{0}", NameChangeCost) : "Free";
}

std::optional<NameRefusal> NameChangeRefusal(const ClientDataPlayer& player,
                                             std::string_view name) {
    // Gems matter only once the free change is used, and exactly 10 are enough.
    if (player.Statistic.changedName && player.Currency.Gem() < NameChangeCost)
        return NameRefusal{"Not enough gems to change name.", true};
    if (!IsValidUsername(name)) return NameRefusal{"Username must be 3-15 characters."};
    return std::nullopt;
}

bool ApplyNameChange(ClientDataPlayer& player, const std::string& name) {
    // Read before the flag is set below, since it decides both the payment and the result.
    const bool first = !player.Statistic.changedName;
    if (first) {
        player.Statistic.changedName = 1;
    } else {
        // The balance is not tested here, so the caller must have had no refusal from
        // NameChangeRefusal first.
        player.Currency.SetGem(player.Currency.Gem() - NameChangeCost);
    }
    player.Profile.displayName = name;
    // Saving comes last, so that the name, the flag and the gems are stored together.
    player.SaveData();
    return first;
}

void GrantHiddenBundle(ClientDataPlayer& player) {
    // Saturating addition keeps a balance near the integer limit from overflowing.
    player.Currency.SetGem(SaturatingAdd(player.Currency.Gem(), BundleAmount));
    player.Currency.SetSkillPoint(SaturatingAdd(player.Currency.SkillPoint(), BundleAmount));
    std::vector<CustomItemReward> shards;
    for (const std::string_view shard : BundleShards)
        shards.push_back({.itemId = std::string(shard), .quantity = BundleAmount});
    player.ClaimRewards(shards);
}

RankingBoard ReadRankingBoard(const std::vector<LeaderboardEntry>& entries, std::string_view type,
                              const ClientDataPlayer& player) {
    const bool level = type == PFConstants::STAT_LEVEL;
    const std::string& postedAs = level ? player.PlayerId : player.Profile.displayName;
    RankingBoard board;
    std::optional<LeaderboardData> own;
    for (const LeaderboardEntry& entry : entries) {
        // The rank comes from the position, not from the score: with no rows yet the first entry
        // gets 1, the next 2.
        board.rows.push_back(
            {.rank = static_cast<int>(board.rows.size()) + 1,
             .name = entry.id,
             .score = entry.score,
             .country = entry.c,
             .avatar = entry.a.empty() ? std::string(DefaultRankAvatar) : entry.a});
        // A later match replaces an earlier one. The copy is taken from the finished row, so it
        // already has its rank and any default picture.
        if (entry.id == postedAs) own = board.rows.back();
    }
    // Without a match the row is made from the player's own data, with the score that belongs to
    // the board asked for.
    board.own = own.value_or(
        LeaderboardData{.rank = UnrankedPlace,
                        .name = player.Profile.displayName,
                        .score = level ? player.Statistic.Level : player.Statistic.LevelMap,
                        .country = "vn",
                        .avatar = player.Profile.avatar});
    return board;
}

std::vector<const ConfigEnemyRecord*> GalleryZombies(
    const ConfigEnemy& table, const std::set<std::string, std::less<>>& notified) {
    // The pointers lead into the table's own records, so the result must not outlive the table.
    std::vector<const ConfigEnemyRecord*> zombies;
    for (const ConfigEnemyRecord& zombie : table.Records()) {
        if (zombie.prefab.find("boss") == std::string::npos) zombies.push_back(&zombie);
    }
    // A stable partition keeps the table's order among both the met and the unmet kinds.
    std::ranges::stable_partition(zombies, [&](const ConfigEnemyRecord* zombie) {
        return notified.contains(zombie->prefab);
    });
    return zombies;
}

}  // namespace game
