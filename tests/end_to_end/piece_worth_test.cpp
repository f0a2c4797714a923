#include <cstdint>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <unistd.h>

#include "battle/flow/game_battle_manager.h"
#include "battle/flow/spawn_manager.h"
#include "end_to_end/board_test.h"
#include "game_data/config/config_pipe_cost.h"
#include "game_data/config/game_config_manager.h"
#include "support/process.h"

namespace test {
namespace {

using game::GameBattleManager;

/// A wave that one piece at its first level can thin out but not stop.
struct Situation {
    const char* name;
    const char* zombie;
    int level;
    int count;
    float interval;
};

constexpr Situation Situations[] = {
    {"a horde", "zombie_walker", 3, 30, 0.05f},
    {"a crowd of walkers", "zombie_walker", 4, 40, 0.4f},
    {"a pack of rats", "zombie_rat", 4, 40, 0.35f},
    {"a file of troopers", "zombie_soldier", 3, 20, 1.2f},
    {"bloaters", "zombie_fat", 3, 12, 2.5f},
    {"brutes", "zombie_monster", 3, 10, 3},
    {"Foremen", "zombie_boss", 3, 4, 8},
};

constexpr const char* Pieces[] = {
    "gatling_turret", "canon_turret",   "shotgun_turret", "flame_turret", "tesla_turret",
    "laser_turret",   "missile_turret", "sniper_turret",  "End_rocket",   "End_car",
    "End_mine",       "End_freeze",     "End_fire",       "End_wall",     "End_poison",
    "End_buff_speed", "End_plane",
};

/// Two gatlings would stop the situations as they are, which leaves nothing for a helper to add.
constexpr int HelpedLevels = 8;
constexpr int Unbreakable = 1'000'000;
constexpr double LongestWave = 300;
/// The duels are games of their own, played side by side.
constexpr size_t DuelsAtOnce = 4;
/// What a helper adds is the difference of two fights, so one seed's luck could decide it.
constexpr std::uint64_t Seeds[] = {1, 2, 3};

/// Each piece alone on a fresh board, fed by the Start piece through a straight pipe of the third
/// level and a doubler, as a board some waves into a chapter feeds it, against each situation: the
/// hit points it takes from the zombies for each coin that it costs. The Overdrive hastens turrets,
/// and the barricade and the frost bomb hold the zombies for them, so those count what they add to
/// two gatlings that share their pipe, against stronger zombies.
class PieceWorth : public BoardTest {
protected:
    /// One board against one situation.
    struct Duel {
        const Situation* situation;
        std::vector<Placed> pieces;
        int levels = 1;
        std::uint64_t seed = 1;
        /// The hit points that the zombies lost, those that reached the base included.
        std::int64_t taken = 0;
        /// Of the last piece.
        int price = 0;
    };

    /// Plays each duel in a process and a player's folder of its own, a few at once.
    void Play(std::vector<Duel>& duels) {
        for (size_t first = 0; first < duels.size(); first += DuelsAtOnce) {
            const size_t end = std::min(duels.size(), first + DuelsAtOnce);
            std::vector<int> children;
            for (size_t k = first; k < end; ++k) {
                std::fflush(nullptr);
                const int child = fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    EXPECT_NO_THROW(Fight(duels[k], k));
                    Quit();
                    std::fflush(nullptr);
                    _exit(HasFailure());
                }
                children.push_back(child);
            }
            for (const int child : children) EXPECT_EQ(WaitForChild(child), 0);
            for (size_t k = first; k < end; ++k) {
                std::istringstream result(folder.Read(fmt::format("duel{}", k)));
                result >> duels[k].taken >> duels[k].price;
            }
        }
    }

private:
    void Fight(const Duel& duel, size_t number) {
        const Situation& situation = *duel.situation;
        const std::string own = fmt::format("player{}", number);
        std::string waves = "idx\tchapter\twave\tenemies\tgoldStart\thard_pipe\n";
        for (int wave = 1; wave <= 5; ++wave) {
            waves += fmt::format(
                "{0}\t1\t{0}\t[{{\"unit\":\"{1}\",\"level\":{2},\"num\":{3},\"interval\":{4}}}]"
                "\t0\t\n",
                wave, situation.zombie, situation.level * duel.levels, situation.count,
                situation.interval);
        }
        folder.Write(own + "/Configs/Share/ConfigChapterWave", waves);
        options.dataFolder = folder / own;
        options.seed = duel.seed;
        Open({.pieces = duel.pieces, .gold = 0});
        StartWave();
        GameBattleManager::Instance()->SetBaseHP(Unbreakable);
        // A pooled zombie comes back as another; each stay in the list is one zombie.
        std::map<const game::Unit*, std::pair<std::int64_t, std::int64_t>> present;
        std::int64_t taken = 0;
        const auto tally = [&] {
            std::map<const game::Unit*, std::pair<std::int64_t, std::int64_t>> now;
            for (const engine::Ref<game::Unit>& zombie : game::SpawnManager::GetActiveCreepList()) {
                if (!zombie) continue;
                now[&*zombie] = {zombie->GetMaxHP(), std::max<std::int64_t>(zombie->GetHP(), 0)};
            }
            for (const auto& [zombie, hp] : present) {
                if (!now.contains(zombie)) taken += hp.first - hp.second;
            }
            present = std::move(now);
            return Battle()["state"] != "Battle";
        };
        EXPECT_TRUE(game->StepUntil(tally, LongestWave));
        for (const auto& [zombie, hp] : present) taken += hp.first - hp.second;
        const auto* row =
            game::GameConfigManager::ConfigPipeCost().GetConfigByPipeName(duel.pieces.back().type);
        folder.Write(fmt::format("duel{}", number),
                     fmt::format("{} {}", taken, row ? row->cost : 0));
    }
};

std::vector<Placed> Fed(const std::string& piece) {
    return {{"Start", 0, 2}, {"Straight", 1, 2, 0, 3}, {"Straight_X2", 2, 2}, {piece, 3, 2}};
}

/// The pieces that help turrets, with two gatlings.
std::vector<Placed> Helped(const std::string& piece = {}) {
    std::vector<Placed> pieces = {{"Start", 0, 2},          {"Straight", 1, 2, 0, 3},
                                  {"Straight_X2", 2, 2},    {"Plus", 3, 2, 0, 3},
                                  {"gatling_turret", 3, 1}, {"gatling_turret", 4, 2}};
    if (!piece.empty()) pieces.push_back({piece, 3, 3});
    return pieces;
}

bool IsHelper(std::string_view piece) {
    return piece == "End_buff_speed" || piece == "End_wall" || piece == "End_freeze";
}

TEST_F(PieceWorth, EveryPieceIsWorthItsPriceSomewhereAndNoneIsBestEverywhere) {
    std::vector<Duel> duels;
    for (const std::uint64_t seed : Seeds) {
        for (const Situation& situation : Situations) {
            duels.push_back({&situation, Helped(), HelpedLevels, seed});
            for (const std::string piece : Pieces) {
                if (IsHelper(piece)) {
                    duels.push_back({&situation, Helped(piece), HelpedLevels, seed});
                } else {
                    duels.push_back({&situation, Fed(piece), 1, seed});
                }
            }
        }
    }
    Play(duels);

    std::map<std::string, std::vector<double>> worth;
    std::string table = fmt::format("{:16}", "");
    for (const Situation& situation : Situations) table += fmt::format("{:>20}", situation.name);
    std::int64_t alone = 0;
    for (const Duel& duel : duels) {
        const std::string& piece = duel.pieces.back().type;
        if (piece == "gatling_turret" && duel.levels == HelpedLevels) {
            alone = duel.taken;
            continue;
        }
        ASSERT_GT(duel.price, 0) << piece;
        const std::int64_t taken = IsHelper(piece) ? duel.taken - alone : duel.taken;
        // The mean over the seeds, situation by situation.
        std::vector<double>& values = worth[piece];
        values.resize(std::size(Situations));
        values[duel.situation - Situations] +=
            static_cast<double>(taken) / duel.price / std::size(Seeds);
    }
    std::vector<double> best(std::size(Situations), 0);
    for (const auto& [piece, values] : worth) {
        table += fmt::format("\n{:16}", piece);
        for (size_t s = 0; s < values.size(); ++s) {
            table += fmt::format("{:20.1f}", values[s]);
            best[s] = std::max(best[s], values[s]);
        }
    }
    std::cout << "Hit points taken from the zombies per coin:\n" << table << "\n";
    for (const auto& [piece, values] : worth) {
        int bestIn = 0;
        bool worthy = false;
        for (size_t s = 0; s < values.size(); ++s) {
            bestIn += values[s] == best[s];
            worthy = worthy || values[s] >= best[s] / 2;
        }
        EXPECT_TRUE(worthy) << piece << " does less than half as much as the best buy anywhere";
        EXPECT_LT(bestIn, std::ssize(Situations)) << piece << " is the best buy everywhere";
    }
}

}  // namespace
}  // namespace test
