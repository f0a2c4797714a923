#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game_data/config/config_avatar.h"
#include "game_data/config/config_enemy.h"
#include "game_data/web/leaderboard_manager.h"

/// The rules of the profile, the ranking and the zombie gallery, apart from their screens.
namespace game {

struct ClientDataPlayer;

/// Gems for every change of name after the first, which is free.
inline constexpr int NameChangeCost = 10;

/// Why the avatar cannot be chosen at this account level, or nothing.
std::optional<std::string> AvatarRefusal(int level, const ConfigAvatarRecord& avatar);

/// Not empty, and 3 to 15 units long in UTF-16, whatever the units are.
bool IsValidUsername(std::string_view name);
/// "Free" while the first change is to come, then the price in gems.
std::string NameChangePrice(const ClientDataPlayer& player);
struct NameRefusal {
    std::string reason;
    /// For want of gems, which has a sound of its own.
    bool money = false;
};
/// Why the player cannot take that name now, or nothing. Missing gems are told before a bad name.
std::optional<NameRefusal> NameChangeRefusal(const ClientDataPlayer& player, std::string_view name);
/// Takes the name, paying for it unless it is the first change, and saves. True for the first.
bool ApplyNameChange(ClientDataPlayer& player, const std::string& name);
/// What pressing the confirm button more than 20 times in one opening gives: 1000 gems, 1000 skill
/// points and 1000 shards of every turret. Saves.
void GrantHiddenBundle(ClientDataPlayer& player);

/// One row of a ranking as it is shown.
struct LeaderboardData {
    /// From 1.
    int rank = 0;
    std::string name;
    int score = 0;
    /// A two-letter code, or empty.
    std::string country;
    std::string avatar;

    bool operator==(const LeaderboardData&) const = default;
};

struct RankingBoard {
    std::vector<LeaderboardData> rows;
    /// The player's own row: the last row posted under the player's identifier on that board, or
    /// one made up at rank 999.
    LeaderboardData own;
};

/// The rank of a player who is not on the board.
inline constexpr int UnrankedPlace = 999;
/// The picture of an entry posted without one.
inline constexpr std::string_view DefaultRankAvatar = "rank25";

/// The board of the type, in the order received. The level board is posted under the player id,
/// the campaign's under the display name, and each is searched for its own.
RankingBoard ReadRankingBoard(const std::vector<LeaderboardEntry>& entries, std::string_view type,
                              const ClientDataPlayer& player);
/// A medal stands for the first three ranks instead of the number.
constexpr bool HasMedal(int rank) {
    return rank >= 1 && rank <= 3;
}

/// Every zombie kind but the bosses, in table order, those that the player has met first.
std::vector<const ConfigEnemyRecord*> GalleryZombies(
    const ConfigEnemy& table, const std::set<std::string, std::less<>>& notified);

}  // namespace game
