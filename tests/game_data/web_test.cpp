/*
 * Runs the leaderboard and name-change requests against a test HTTPS server and checks what is
 * sent and what comes back. Results arrive through callbacks, so the fixture stores them in its
 * members and AwaitAnswer runs frames until one is there. Fetch and Post join request and wait
 * into one call that returns the success flag.
 */
#include <thread>

#include "engine/net/web_request.h"
#include "engine/storage/storage.h"
#include "game_data/player/game_data_manager.h"
#include "game_data/web/api_manager.h"
#include "game_data/web/leaderboard_manager.h"
#include "support/engine_test.h"
#include "support/https_server.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class WebTest : public test::EngineTest {
protected:
    WebTest() {
        server.Trust();
        // The base address is set before the manager is created, so it is in place whenever the
        // manager reads it.
        engine::Preferences().SetText("ApiBaseUrl", server.Url("/api"));
        boards = engine::CreateObject("Boards").Add<LeaderboardManager>();
    }
    // The callbacks point into this fixture, so the web layer is reset before the members go away.
    ~WebTest() override { engine::web::Reset(); }

    void Answer(bool success, const std::string& text) {
        succeeded = success;
        message = text;
    }

    bool AwaitAnswer() {
        EXPECT_FALSE(succeeded.has_value()) << "The callback came inside the call";
        const auto limit = std::chrono::steady_clock::now() + 30s;
        while (!succeeded.has_value() && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(1ms);
            Frames();
        }
        // The exchange empties the flag for the next request. If 30 s pass without an answer it is
        // still empty, and value() throws, which fails the test.
        return std::exchange(succeeded, {}).value();
    }

    bool Fetch(const std::string& type) {
        boards->FetchLeaderboard(
            [&](const auto& list, const auto& answeredType, bool success, const auto& error) {
                EXPECT_EQ(answeredType, type);
                entries = list;
                Answer(success, error);
            },
            type);
        return AwaitAnswer();
    }

    bool Post(const std::string& id, const std::string& type) {
        boards->UpdatePlayerScore(id, 7, type, std::bind_front(&WebTest::Answer, this));
        return AwaitAnswer();
    }

    test::HttpsServer server;
    engine::Ref<LeaderboardManager> boards;
    // Empty while a request is waiting; any value, true or false, means that the answer has come.
    std::optional<bool> succeeded;
    std::string message;
    std::vector<LeaderboardEntry> entries;
};

TEST_F(WebTest, FetchesTheBoardOfTheTypeHighestScoreFirst) {
    server.Reply("/api/leaderboardlevel", {.body = R"([{"id":"a}{b","score":3,"c":"se","a":"x"},
        {"id":"top","score":1e30,"c":null,"other":{"score":1}}, {}])"});
    server.Reply("/api/leaderboardcampaign", {.body = "[]"});
    EXPECT_TRUE(Fetch("level"));
    // The score of 1e30 is held to 2147483647, the largest int. Null or missing fields fall back
    // to defaults, the nested score does not touch the outer one, and braces inside an id do not
    // end the object.
    EXPECT_EQ(entries, (std::vector<LeaderboardEntry>{
                           {"top", 2147483647, "", ""}, {"a}{b", 3, "se", "x"}, {}}));
    // Case counts in the type: "Level" is answered by the campaign board, whose empty list
    // replaces the earlier entries.
    EXPECT_TRUE(Fetch("Level"));
    EXPECT_TRUE(entries.empty());
}

TEST_F(WebTest, ABadReplyIsAFailure) {
    server.Reply("/api/leaderboardlevel", {.status = 500, .body = "[{}]"});
    EXPECT_FALSE(Fetch("level"));
    EXPECT_THAT(message, testing::HasSubstr("500"));
    // The bodies fail in different ways: not an array, not JSON, cut short, a wrong element or
    // field type, empty, and 100,000 nested arrays, which must end in a parse error and not in an
    // exhausted stack.
    for (const std::string& body : std::vector<std::string>{
             "{}", "<html>", "[{}", "[{},1]", R"([{"score":"3"}])", R"([{"id":[]}])", "",
             std::string(100'000, '[') + std::string(100'000, ']')}) {
        server.Reply("/api/leaderboardlevel", {.body = body});
        EXPECT_FALSE(Fetch("level")) << body.substr(0, 20);
        EXPECT_THAT(message, testing::StartsWith("Error parsing data: "));
        EXPECT_TRUE(entries.empty());
    }
}

TEST_F(WebTest, PostsScoresExceptAScratchPlayers) {
    server.Reply("/api/update_leaderboard_level", {});
    EXPECT_TRUE(Post("A\"b", "level"));
    // No reply is set up for this path, so the post fails, yet it reaches the server despite the
    // bad byte and is the second request below.
    EXPECT_FALSE(Post("not UTF-8: \xff", "chapter"));
    boards->scratch = true;
    // A scratch player's post is answered with a failure but never sent, so the server's count
    // stays at 2.
    EXPECT_FALSE(Post("scratch", "level"));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, R"({"id":"A\"b","score":7,"c":"","a":""})");
    EXPECT_EQ(requests[0].headers.at("Content-Type"), "application/json");
    EXPECT_EQ(requests[1].path, "/api/update_leaderboard_score");
}

TEST_F(WebTest, AChangeOfNameSendsBothNames) {
    GameDataManager::PlayerMe().Profile.displayName = "Old";
    auto& api = engine::CreateObject("Api").Add<APIManager>();
    api.apiChangeName = server.Url("/name");
    const auto change = [&] {
        api.RequestChangeName(
            "New", [&](const auto& body) { Answer(true, body); },
            [&](const auto& error) { Answer(false, error); });
        return AwaitAnswer();
    };
    // Without a reply for this path the first attempt fails. It is still recorded, which is why
    // the successful one is read at index 1.
    EXPECT_FALSE(change());
    server.Reply("/name", {.body = "done"});
    EXPECT_TRUE(change());
    EXPECT_EQ(message, "done");
    EXPECT_EQ(server.Requests().at(1).body, R"({"newName":"New","oldName":"Old"})");
}

}  // namespace
}  // namespace game
