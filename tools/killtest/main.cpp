// Kills the bot's game at random moments and starts it again on the same folder, checking after
// each kill that the save still reads, that no progress that was saved went back, and that no
// claim mark that was saved was lost (a lost mark beside a kept reward is a reward paid twice).
// When the bot ends by itself, having played all it can, a new player goes on in a new folder.

#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <thread>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* Name = "killtest";

/// What must never go back once it is saved.
struct Progress {
    int chapter = 0;
    std::set<std::string> marks;
    std::map<std::string, int> levels;
};

std::string Text(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Every claim mark that is set, and every tutorial finished and skill bought, by name.
void AddMarks(const json& value, const std::string& path, std::set<std::string>& marks) {
    if (value.is_boolean() && value.get<bool>()) marks.insert(path);
    if (!value.is_object()) return;
    for (const auto& [key, member] : value.items()) AddMarks(member, path + "/" + key, marks);
}

/// Throws `std::runtime_error` when the save does not read.
Progress Read(const fs::path& folder) {
    Progress progress;
    const fs::path save = folder / "save.json";
    if (!fs::exists(save)) return progress;
    const json saved = json::parse(Text(save));
    const json& player = saved.at("PlayerData");
    progress.chapter = player.at("Statistic").at("LevelMap").get<int>();
    const json& data = player.at("Data");
    const json& activity = data.at("KeyActivity");
    // The daily and weekly quests' marks are cleared by their resets; the rest only ever grow.
    for (const char* kind : {"chapterClaimed", "waveClaimed", "achievementQuestClaimed"}) {
        AddMarks(activity.at(kind), kind, progress.marks);
    }
    AddMarks(data.at("KeyTutorial"), "KeyTutorial", progress.marks);
    AddMarks(data.at("KeySkillTree").at("skillInventory"), "skill", progress.marks);
    for (const json& turret : player.at("Inventory").at("listHeroes")) {
        progress.levels[turret.at("itemId").get<std::string>()] =
            std::stoi(turret.at("customData").value("lv", "0"));
    }
    if (saved.contains("CurrentDailyRewardDay")) {
        progress.levels["daily reward day"] = saved.at("CurrentDailyRewardDay").get<int>();
    }
    return progress;
}

/// Empty when `now` keeps all of `before`.
std::vector<std::string> Losses(const Progress& before, const Progress& now) {
    std::vector<std::string> lost;
    if (now.chapter < before.chapter) {
        lost.push_back(
            fmt::format("the chapter went back from {} to {}", before.chapter, now.chapter));
    }
    for (const std::string& mark : before.marks) {
        if (!now.marks.contains(mark)) lost.push_back("the mark " + mark + " was lost");
    }
    for (const auto& [what, level] : before.levels) {
        const auto found = now.levels.find(what);
        const int after = found == now.levels.end() ? 0 : found->second;
        // The daily cycle begins again after its seventh day.
        if (after < level && !(what == "daily reward day" && after == 1)) {
            lost.push_back(fmt::format("{} went back from {} to {}", what, level, after));
        }
    }
    return lost;
}

/// Starts the bot on the folder, with its output going to `log`.
pid_t StartBot(const fs::path& bot, const fs::path& folder, std::uint64_t seed,
               const fs::path& log) {
    const std::string folderText = folder.string();
    const std::string seedText = std::to_string(seed);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        execl(bot.c_str(), bot.c_str(), "--data-dir", folderText.c_str(), "--seed",
              seedText.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

int Run(int kills, std::uint64_t seed, double longest, fs::path folder, const fs::path& bot) {
    /// A bot that keeps ending by itself before it can be killed, on a new player too, is broken.
    constexpr int MostEndingsInARow = 3;
    bool ownFolder = folder.empty();
    int newPlayers = 0;
    /// A folder of its own under the system's temporary one; one given is never emptied.
    const auto newFolder = [&] {
        return fs::temp_directory_path() /
               fmt::format("killtest-{}-{}-{}", seed, getpid(), newPlayers);
    };
    if (ownFolder) folder = newFolder();
    fs::create_directories(folder);
    const fs::path log =
        fs::temp_directory_path() / fmt::format("killtest-{}-{}.log", seed, getpid());
    std::mt19937_64 random(seed);
    Progress saved;
    int killed = 0;
    int endedAlone = 0;
    int endingsInARow = 0;
    int faults = 0;
    const auto fault = [&](const std::string& what) {
        ++faults;
        fmt::print(stderr, "{}: {}\n", Name, what);
    };
    for (int round = 1; killed < kills && faults == 0; ++round) {
        const pid_t child = StartBot(bot, folder, seed + round, log);
        const double wait = std::uniform_real_distribution<double>(0.05, longest)(random);
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        int status = 0;
        bool ended = false;
        if (waitpid(child, &status, WNOHANG) == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            ++killed;
            endingsInARow = 0;
        } else {
            ended = true;
            ++endedAlone;
            // The bot ends by itself once no chapter is left, or when it lost one again and again.
            if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
                fault(fmt::format("round {}: the game ended with status {}: {}", round, status,
                                  Text(log)));
            } else if (++endingsInARow > MostEndingsInARow) {
                fault(fmt::format("round {}: the game ended by itself {} times in a row: {}", round,
                                  endingsInARow, Text(log)));
            }
        }
        const std::string output = Text(log);
        if (output.find("Cannot read") != std::string::npos) {
            fault(fmt::format("round {}: the save did not read: {}", round, output));
        }
        try {
            const Progress now = Read(folder);
            for (const std::string& lost : Losses(saved, now)) {
                fault(fmt::format("round {} (killed after {:.2f} s): {}", round, wait, lost));
            }
            saved = now;
        } catch (const std::exception& error) {
            fault(fmt::format("round {}: the save is broken: {}", round, error.what()));
        }
        // A bot that has played all it can leaves nothing to kill: a new player goes on, so that
        // every kill falls at a moment of play.
        if (ended && faults == 0) {
            if (ownFolder) fs::remove_all(folder);
            ++newPlayers;
            folder = newFolder();
            fs::create_directories(folder);
            ownFolder = true;
            saved = {};
        }
    }
    std::cout << json{{"kills", killed},
                      {"endedAlone", endedAlone},
                      {"newPlayers", newPlayers},
                      {"chapter", saved.chapter},
                      {"marks", saved.marks.size()},
                      {"faults", faults}}
                     .dump()
              << std::endl;
    if (ownFolder && faults == 0) {
        fs::remove_all(folder);
        fs::remove(log);
    }
    return faults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    int kills = 200;
    std::uint64_t seed = 1;
    double longest = 3;
    fs::path folder;
    fs::path bot = fs::canonical("/proc/self/exe").parent_path() / "autoplay";
    CLI::App app(
        "Kills the bot's game at random moments and starts it again, checking each time that the\n"
        "save reads, and that no saved progress or claim mark was lost. Ends with one line of "
        "JSON.",
        Name);
    app.add_option("--kills", kills, "How many times to kill the game, 200 by default")
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "Seeds the moments of the kills and the games");
    app.add_option("--longest", longest, "The longest run before a kill, in seconds; 3 by default")
        ->check(CLI::PositiveNumber);
    app.add_option("--data-dir", folder,
                   "The first player's folder, never emptied; by default a new one");
    app.add_option("--bot", bot, "The bot's program; by default autoplay beside this one");
    CLI11_PARSE(app, argc, argv);
    try {
        return Run(kills, seed, longest, folder, bot);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", Name, error.what());
        return 1;
    }
}
