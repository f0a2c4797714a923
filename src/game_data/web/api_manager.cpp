/*
 * Sends a request in a coroutine, waits for it to finish and hands the outcome to one of two
 * callbacks. Both kinds of request share one reporting step. The change of name is a POST that the
 * instance starts itself, so it needs no routine from the caller.
 */
#include "game_data/web/api_manager.h"

#include "game_data/player/game_data_manager.h"
#include "game_data/web/post_json.h"

namespace game {
namespace {

// Logs first, then calls at most one callback. An empty one is skipped, which leaves the log as
// the only trace.
void Report(const engine::WebResult& result, const APIManager::Action& onSuccess,
            const APIManager::Action& onError) {
    if (result.Succeeded()) {
        engine::LogInfo("Response: {}", result.body);
        if (onSuccess) onSuccess(result.body);
    } else {
        engine::LogError("Error: {}", result.error);
        if (onError) onError(result.error);
    }
}

}  // namespace

engine::Routine APIManager::GetRequest(std::string url, Action onSuccess, Action onError) {
    const auto request = engine::WebRequest::Get(url);
    co_await request.Finished();
    Report(request.Result(), onSuccess, onError);
}

engine::Routine APIManager::PostRequest(std::string url, std::string json, Action onSuccess,
                                        Action onError) {
    const auto request = PostJson(url, json);
    co_await request.Finished();
    Report(request.Result(), onSuccess, onError);
}

void APIManager::RequestChangeName(std::string_view newName, Action onSuccess, Action onError) {
    // The body is complete before the routine starts, so newName need not outlive this call.
    const std::string body = JsonObjectText(
        {{"newName", newName}, {"oldName", GameDataManager::PlayerMe().Profile.displayName}});
    engine::LogInfo("RequestChangeName: {}", body);
    StartRoutine(PostRequest(apiChangeName, body, std::move(onSuccess), std::move(onError)));
}

}  // namespace game
