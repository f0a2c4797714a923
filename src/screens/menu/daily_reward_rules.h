#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace game {

/// The days of the reward table, claimed one after another.
inline constexpr int DaysInWeek = 7;

/// The reward of the day whose claim comes after `day`: 7 wraps to 1.
int NextRewardDay(int day);
/// A stored day outside 1 to 7 reads as day 1.
int ReadRewardDay(int stored);

/// The local midnight that ends the day of `time`.
engine::DateTime GetNextClaimDate(engine::DateTime time);
/// One claim a calendar day: the next one may be made from the first midnight after the last.
bool CanClaimDailyReward(engine::DateTime lastClaim, engine::DateTime now);

/// The claim time as it is stored: its ticks in decimal.
std::string WriteClaimTime(engine::DateTime time);
/// Text that names no moment of the calendar, the empty text among it, counts as a claim one day
/// before `now`, so that a reward can be claimed at once.
engine::DateTime ReadClaimTime(std::string_view stored, engine::DateTime now);

/// What the reward popup calls an item: "Gold", "Gem", "Skill Point", "EXP", a shard by its
/// turret's template name, anything else by its id.
std::string DailyRewardName(std::string_view itemId);

/// "{hours:02}:{minutes:02}:{seconds:02}", the seconds rounded down; "00:00:00" for no time left.
std::string FormatTimeLeft(engine::TimeSpan left);

}  // namespace game
