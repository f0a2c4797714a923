#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/singletons/manual_singleton_mono.h"

namespace game {

/// One line of a leaderboard, named as the service names it.
struct LeaderboardEntry {
    /// The player's id or display name, as it was posted.
    std::string id;
    int score = 0;
    /// The country code.
    std::string c;
    /// The avatar's id.
    std::string a;

    bool operator==(const LeaderboardEntry&) const = default;
};

/// The client of the two leaderboards on the web. The type "level" names the board of account
/// levels, and any other the campaign's. A callback is called once, in a later frame, or never when
/// the scene ends first; one that may outlive its screen must hold it by a `Ref`. Nothing is
/// retried.
class LeaderboardManager : public ManualSingletonMono<LeaderboardManager> {
public:
    /// The entries come highest score first; there are none after a failure.
    using LeaderboardDataCallback =
        std::function<void(const std::vector<LeaderboardEntry>& entries, const std::string& type,
                           bool success, const std::string& error)>;
    using UpdateScoreCallback = std::function<void(bool success, const std::string& error)>;

    /// A whole board in one object. Not in use.
    struct LeaderboardEntryList {
        std::vector<LeaderboardEntry> entries;
    };

    struct JsonHelper {
        /// Throws `std::runtime_error` unless the text is a JSON array of entries, or empty.
        static std::vector<LeaderboardEntry> FromJson(std::string_view text);
    };

    /// At creation, the preferences replace those of these five that they hold.
    std::string apiBaseUrl = "https://localhost:9611/api/pf";
    std::string leaderboardScoreEndpoint = "/leaderboardcampaign";
    std::string updateLeaderboardScoreEndpoint = "/update_leaderboard_score";
    std::string leaderboardLevelEndpoint = "/leaderboardlevel";
    std::string updateLeaderboardLevelEndpoint = "/update_leaderboard_level";
    /// For a scratch player: scores are refused instead of posted.
    bool scratch = false;

    std::string GetLeaderboardScoreURL() const { return apiBaseUrl + leaderboardScoreEndpoint; }
    std::string GetLeaderboardLevelURL() const { return apiBaseUrl + leaderboardLevelEndpoint; }
    std::string UpdateLeaderboardScoreURL() const {
        return apiBaseUrl + updateLeaderboardScoreEndpoint;
    }
    std::string UpdateLeaderboardLevelURL() const {
        return apiBaseUrl + updateLeaderboardLevelEndpoint;
    }

    void FetchLeaderboard(LeaderboardDataCallback callback, std::string_view type);
    void UpdatePlayerScore(std::string_view id, int score, std::string_view type,
                           UpdateScoreCallback callback = {});

private:
    void RegisterInstance() override;
};

}  // namespace game
