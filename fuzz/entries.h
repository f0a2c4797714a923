#pragma once

#include <string_view>

/// The readers of outside input, each as one call on one input: what the game does with a file or a
/// reply that it did not write itself. An entry returns when the reader copes, and aborts with a
/// message when it finds the reader at fault: a result that loses or changes data. A crash, a hang
/// or a sanitizer's report is a fault as well. The fuzz targets and the replay test share them.
namespace fuzz {

/// A tab-separated table, read as every table of the game.
void Tables(std::string_view input);
/// The player's record, as the save holds it.
void Save(std::string_view input);
/// The file of the settings.
void Preferences(std::string_view input);
/// The leaderboard service's reply to a fetch.
void LeaderboardReply(std::string_view input);
/// A showcase timeline file, read as the plain and as the detailed form.
void Timeline(std::string_view input);
/// A text with tags, and the same text shown as written.
void RichText(std::string_view input);

/// Aborts with `what` unless `holds`.
void Require(bool holds, std::string_view what);

}  // namespace fuzz
