/*
 * Reads and posts scores on two web boards through coroutines that end in a callback. A fetch runs
 * from the chosen address through the JSON reader to a sorted list; a malformed reply throws on
 * the way and one handler turns that into a failed callback. A post carries one flat JSON object,
 * or is refused without a request for a scratch player. Addresses are joined from the settings at
 * each call, so the preferences must be applied, at registration, before the first request.
 */
#include "game_data/web/leaderboard_manager.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/routine.h"
#include "engine/storage/storage.h"
#include "foundation/helpers/saturating.h"
#include "game_data/constants/game_keys.h"
#include "game_data/web/post_json.h"

namespace game {
namespace {

using nlohmann::json;
using DataCallback = LeaderboardManager::LeaderboardDataCallback;
using ScoreCallback = LeaderboardManager::UpdateScoreCallback;

// A missing or null field reads as empty, but a value of another type throws and so rejects the
// whole board, not just its entry.
std::string ReadText(const json& entry, const char* key) {
    const auto field = entry.find(key);
    if (field == entry.end() || field->is_null()) return {};
    if (!field->is_string()) throw std::runtime_error(fmt::format("\"{}\" is not a text", key));
    return field->get<std::string>();
}

int ReadScore(const json& entry) {
    const auto field = entry.find("score");
    if (field == entry.end() || field->is_null()) return 0;
    if (!field->is_number()) throw std::runtime_error("\"score\" is not a number");
    // Going through a double accepts whole and fractional numbers alike: 12.9 becomes 12.
    return SaturatingTruncate<int>(field->get<double>());
}

// A body of "[]" is a success with no entries, unlike an empty body. The callback is called
// unchecked, here and in Fetch, so it must be set.
void ReportBoard(const std::string& body, const std::string& type, const DataCallback& callback) {
    std::vector<LeaderboardEntry> entries;
    try {
        // An empty body is no board at all: a server that answers with nothing has failed.
        if (body.empty()) throw std::runtime_error("the reply is empty");
        entries = LeaderboardManager::JsonHelper::FromJson(body);
    } catch (const std::runtime_error& failure) {
        engine::LogError("Error parsing leaderboard data: {}", failure.what());
        return callback({}, type, false, fmt::format("Error parsing data: {}", failure.what()));
    }
    if (entries.empty()) engine::LogInfo("No entries found in leaderboard data");
    // The sort is stable, so players with equal scores keep the order of the reply.
    std::ranges::stable_sort(entries, std::greater{}, &LeaderboardEntry::score);
    // This call stays outside the try block, so an exception from the callback is not taken for a
    // parsing failure.
    callback(entries, type, true, "");
}

// The parameters are taken by value because the coroutine outlives the call that starts it.
engine::Routine Fetch(std::string url, std::string type, DataCallback callback) {
    const auto request = engine::WebRequest::Get(url);
    co_await request.Finished();
    const engine::WebResult& result = request.Result();
    if (result.Succeeded()) {
        ReportBoard(result.body, type, callback);
    } else {
        engine::LogError("Error fetching leaderboard: {}", result.error);
        callback({}, type, false, result.error);
    }
}

engine::Routine Post(std::string url, std::string body, ScoreCallback callback) {
    engine::LogInfo("Updating leaderboard at URL: {}", url);
    const auto request = PostJson(url, body);
    co_await request.Finished();
    const engine::WebResult& result = request.Result();
    if (result.Succeeded()) {
        engine::LogInfo("Score updated successfully!");
    } else {
        engine::LogError("Error updating leaderboard: {}", result.error);
    }
    if (callback) callback(result.Succeeded(), result.error);
}

// Waiting a frame makes the refusal arrive after UpdatePlayerScore has returned, as the outcome of
// a real post does.
engine::Routine RefuseScore(ScoreCallback callback) {
    co_await engine::NextFrame();
    if (callback) callback(false, "A scratch player's scores are not posted");
}

void ApplyPreference(std::string_view key, std::string& setting) {
    // The present value is the fallback, so a key that is not stored leaves the default in place.
    setting = engine::Preferences().GetText(key, setting);
}

}  // namespace

std::vector<LeaderboardEntry> LeaderboardManager::JsonHelper::FromJson(std::string_view text) {
    if (text.empty()) return {};
    // With exceptions turned off, bad syntax yields a discarded value, which is no array either.
    // One test covers both cases and throws the runtime_error that ReportBoard catches; the
    // library's own exceptions do not derive from that type.
    const json board = json::parse(text, nullptr, false);
    if (!board.is_array()) {
        constexpr std::size_t LongestQuote = 200;
        engine::LogError("Invalid JSON array format: {}", text.substr(0, LongestQuote));
        throw std::runtime_error("the reply is not a JSON array");
    }
    std::vector<LeaderboardEntry> entries;
    for (const json& entry : board) {
        if (!entry.is_object()) throw std::runtime_error("an entry is not a JSON object");
        entries.push_back(
            {ReadText(entry, "id"), ReadScore(entry), ReadText(entry, "c"), ReadText(entry, "a")});
    }
    return entries;
}

void LeaderboardManager::RegisterInstance() {
    ManualSingletonMono::RegisterInstance();
    // The keys differ from the field names, as with "UpdateScoreEndpoint". Renaming a key cuts off
    // the value already stored under it.
    ApplyPreference("ApiBaseUrl", apiBaseUrl);
    ApplyPreference("LeaderboardScoreEndpoint", leaderboardScoreEndpoint);
    ApplyPreference("UpdateScoreEndpoint", updateLeaderboardScoreEndpoint);
    ApplyPreference("LeaderboardLevelEndpoint", leaderboardLevelEndpoint);
    ApplyPreference("UpdateLevelEndpoint", updateLeaderboardLevelEndpoint);
}

void LeaderboardManager::FetchLeaderboard(LeaderboardDataCallback callback, std::string_view type) {
    const bool level = type == PFConstants::STAT_LEVEL;
    // The type is copied into a string because the view may end before the reply comes.
    StartRoutine(Fetch(level ? GetLeaderboardLevelURL() : GetLeaderboardScoreURL(),
                       std::string(type), std::move(callback)));
}

void LeaderboardManager::UpdatePlayerScore(std::string_view id, int score, std::string_view type,
                                           UpdateScoreCallback callback) {
    if (scratch) {
        StartRoutine(RefuseScore(std::move(callback)));
        return;
    }
    const bool level = type == PFConstants::STAT_LEVEL;
    StartRoutine(Post(level ? UpdateLeaderboardLevelURL() : UpdateLeaderboardScoreURL(),
                      JsonObjectText({{"id", id}, {"score", score}, {"c", ""}, {"a", ""}}),
                      std::move(callback)));
}

}  // namespace game
