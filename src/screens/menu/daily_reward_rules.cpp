/*
 * Works out the reward day, the claim times and the texts from the values passed in; it reads no
 * clock and stores nothing itself.
 */
#include "screens/menu/daily_reward_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace game {

namespace {

constexpr std::string_view ShardMark = "shard_";

}  // namespace

// Day 3 gives 3 % 7 + 1 = 4; day 7 gives 0 + 1 = 1.
int NextRewardDay(int day) {
    return day % DaysInWeek + 1;
}

int ReadRewardDay(int stored) {
    return stored >= 1 && stored <= DaysInWeek ? stored : 1;
}

engine::DateTime GetNextClaimDate(engine::DateTime time) {
    return time.Date().AddDays(1);
}

// After a claim at 23:59, the next can be made one minute later, at 00:00.
bool CanClaimDailyReward(engine::DateTime lastClaim, engine::DateTime now) {
    return now >= GetNextClaimDate(lastClaim);
}

std::string WriteClaimTime(engine::DateTime time) {
    return std::to_string(time.Ticks());
}

engine::DateTime ReadClaimTime(std::string_view stored, engine::DateTime now) {
    const auto ticks = engine::ParseInt64(stored);
    const auto time = ticks ? engine::DateTime::FromTicks(*ticks) : std::nullopt;
    // The midnight after the same time yesterday is today's, which `now` has reached, so the claim
    // is open.
    return time.value_or(now.AddDays(-1));
}

std::string DailyRewardName(std::string_view itemId) {
    if (itemId == "GO") return "Gold";
    if (itemId.find(ShardMark) != std::string_view::npos) {
        std::string turret(itemId);
        // Removes every mark, not just the first; each pass shortens the text, so the loop ends.
        for (size_t at; (at = turret.find(ShardMark)) != std::string::npos;) {
            turret.erase(at, ShardMark.size());
        }
        return turret;
    }
    if (itemId == "GE") return "Gem";
    if (itemId == "SP") return "Skill Point";
    return std::string(itemId);
}

std::string FormatTimeLeft(engine::TimeSpan left) {
    // Time already past counts as zero. 3725.9 seconds become 3725 and read "01:02:05"; hours do
    // not wrap at a day, so 25 hours read "25:00:00".
    const auto seconds = std::chrono::floor<std::chrono::seconds>(std::max(left, {}));
    const std::chrono::hh_mm_ss parts(seconds);
    return fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(),
                       parts.seconds().count());
}

}  // namespace game
