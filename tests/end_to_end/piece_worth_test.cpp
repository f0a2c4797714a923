#include <map>
#include <sstream>

#include <fmt/format.h>

#include "battle/flow/game_battle_manager.h"
#include "battle/flow/spawn_manager.h"
#include "end_to_end/board_test.h"
#include "game_data/config/config_pipe_cost.h"
#include "game_data/config/game_config_manager.h"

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

/// Each piece alone on a fresh board, fed by the Start piece through a straight pipe of the third
/// level and a doubler, as a board some waves into a chapter feeds it, against each situation: the
/// hit points it takes from the zombies for each coin that it costs. The Overdrive hastens turrets,
/// and the barricade and the frost bomb hold the zombies for them, so those count what they add to
/// two gatlings that share their pipe, against stronger zombies.
class PieceWorth : public BoardTest {
protected:
    /// The hit points that the zombies lost, those that reached the base included; notes the price
    /// of the last piece.
    std::int64_t Duel(const Situation& situation, const std::vector<Placed>& pieces,
                      int levels = 1) {
        std::string waves = "idx\tchapter\twave\tenemies\tgoldStart\thard_pipe\n";
        for (int wave = 1; wave <= 5; ++wave) {
            waves += fmt::format(
                "{0}\t1\t{0}\t[{{\"unit\":\"{1}\",\"level\":{2},\"num\":{3},\"interval\":{4}}}]"
                "\t0\t\n",
                wave, situation.zombie, situation.level * levels, situation.count,
                situation.interval);
        }
        folder.Write("Configs/Share/ConfigChapterWave", waves);
        PlayEarlier([&] {
            Open({.pieces = pieces, .gold = 0});
            StartWave();
            GameBattleManager::Instance()->SetBaseHP(Unbreakable);
            // A pooled zombie comes back as another; each stay in the list is one zombie.
            std::map<const game::Unit*, std::pair<std::int64_t, std::int64_t>> present;
            std::int64_t taken = 0;
            const auto tally = [&] {
                std::map<const game::Unit*, std::pair<std::int64_t, std::int64_t>> now;
                for (const engine::Ref<game::Unit>& zombie :
                     game::SpawnManager::GetActiveCreepList()) {
                    if (!zombie) continue;
                    now[&*zombie] = {zombie->GetMaxHP(),
                                     std::max<std::int64_t>(zombie->GetHP(), 0)};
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
                game::GameConfigManager::ConfigPipeCost().GetConfigByPipeName(pieces.back().type);
            folder.Write("taken", fmt::format("{} {}", taken, row ? row->cost : 0));
        });
        std::istringstream result(folder.Read("taken"));
        std::int64_t taken = 0;
        result >> taken >> price;
        return taken;
    }

    static std::vector<Placed> Fed(const std::string& piece) {
        return {{"Start", 0, 2}, {"Straight", 1, 2, 0, 3}, {"Straight_X2", 2, 2}, {piece, 3, 2}};
    }

    int price = 0;
};

TEST_F(PieceWorth, EveryPieceIsWorthItsPriceSomewhereAndNoneIsBestEverywhere) {
    std::map<std::string, std::vector<double>> worth;
    std::string table = fmt::format("{:16}", "");
    for (const Situation& situation : Situations) table += fmt::format("{:>20}", situation.name);
    for (const Situation& situation : Situations) {
        SCOPED_TRACE(situation.name);
        const std::vector<Placed> helped = {{"Start", 0, 2},          {"Straight", 1, 2, 0, 3},
                                            {"Straight_X2", 2, 2},    {"Plus", 3, 2, 0, 3},
                                            {"gatling_turret", 3, 1}, {"gatling_turret", 4, 2}};
        const std::int64_t alone = Duel(situation, helped, HelpedLevels);
        for (const std::string piece : Pieces) {
            std::int64_t taken = 0;
            if (piece == "End_buff_speed" || piece == "End_wall" || piece == "End_freeze") {
                std::vector<Placed> pieces = helped;
                pieces.push_back({piece, 3, 3});
                taken = Duel(situation, pieces, HelpedLevels) - alone;
            } else {
                taken = Duel(situation, Fed(piece));
            }
            ASSERT_GT(price, 0) << piece;
            worth[piece].push_back(static_cast<double>(taken) / price);
        }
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
