/*
 * Drives web requests against a local HTTPS server and checks their replies, redirects, failures
 * and cancellation. Requests advance while frames run, so the fixture keeps running frames until a
 * condition holds and only then reads the result. The tests either hold the request themselves or
 * let a routine on a component await it, which ties the request to that component's life. A test
 * that wants replies must first call Trust and register them on the server.
 */
#include "engine/net/web_request.h"

#include <thread>

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"
#include "support/https_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Delivery = test::HttpReply::Delivery;

class Fetcher : public Component {
public:
    // The url is taken by value because the routine outlives the call that made it. The result
    // pointer is written on a later frame, so its target has to live until then.
    Routine Fetch(std::string url, std::optional<WebResult>* result) {
        // Longer than any test waits, so only cancelling can close the connection.
        const auto request = WebRequest::Get(url, {.timeout = 1h});
        // The routine is suspended here until the request is done. If its component is destroyed
        // first, the result is never written.
        co_await request.Finished();
        *result = request.Result();
    }
};

class WebRequestTest : public test::EngineTest {
protected:
    // Runs frames until the condition holds or 30 seconds of real time pass. The steady clock is
    // used rather than game time, which a test may have paused. The sleep gives the network time
    // between frames.
    [[nodiscard]] bool FramesUntil(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + 30s;
        while (!condition() && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(1ms);
            Frames();
        }
        return condition();
    }

    // Result throws while a request is unfinished, so the wait comes first. A wait that fails is
    // reported, and Result then throws as well.
    WebResult Finish(const WebRequest& request) {
        EXPECT_TRUE(FramesUntil([&] { return request.IsDone(); }));
        return request.Result();
    }

    WebResult Get(const std::string& path) { return Finish(WebRequest::Get(server.Url(path))); }

    Fetcher& StartFetch(const std::string& path) {
        Fetcher& fetcher = CreateObject("Fetcher").Add<Fetcher>();
        fetcher.StartRoutine(fetcher.Fetch(server.Url(path), &fetched));
        return fetcher;
    }

    test::HttpsServer server;
    std::optional<WebResult> fetched;
};

TEST_F(WebRequestTest, RoutineResumesWithTheReplyEvenWhilePaused) {
    server.Trust();
    server.Reply("/board", {.body = "[1,2]"});
    // With the time scale at 0 game time stands still, yet the awaiting routine must resume.
    Time::SetScale(0);
    StartFetch("/board");
    EXPECT_FALSE(fetched);

    // An assertion rather than an expectation, since the lines below dereference the optional.
    ASSERT_TRUE(FramesUntil([&] { return fetched.has_value(); }));
    EXPECT_EQ(fetched->error, "");
    EXPECT_EQ(fetched->status, 200);
    EXPECT_EQ(fetched->body, "[1,2]");
    EXPECT_EQ(server.Requests().at(0).method, "GET");
}

TEST_F(WebRequestTest, PostSendsItsBodyAndHeadersAlsoToAMovedAddress) {
    server.Trust();
    server.Reply("/old", {.status = 301, .headers = {{"Location", "/score"}}});
    server.Reply("/score", {.status = 204});
    // The length is given because the body holds a zero byte, at which a plain literal would end.
    // In UTF-8 the ë takes two bytes, which makes 15 with the zero and the exclamation mark.
    const std::string body("{\"id\":\"Zoë\"}\0!", 15);
    const WebOptions options{{{"Content-Type", "application/json"}, {"X-Board", "level"}}};

    EXPECT_EQ(Finish(WebRequest::Post(server.Url("/old"), body, options)).error, "");
    // Request 0 went to the old address; request 1 is the one that followed the redirect. It must
    // still be a POST with the same body and headers, although many clients turn a POST into a GET
    // after a 301.
    const test::HttpRequest seen = server.Requests().at(1);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, body);
    EXPECT_EQ(seen.headers.at("Content-Type"), "application/json");
    EXPECT_EQ(seen.headers.at("X-Board"), "level");
}

TEST_F(WebRequestTest, ErrorStatusFailsAndKeepsTheBody) {
    server.Trust();
    server.Reply("/board", {.status = 500, .body = "broken"});
    const WebResult result = Get("/board");
    EXPECT_FALSE(result.Succeeded());
    EXPECT_THAT(result.error, HasSubstr("500"));
    EXPECT_EQ(result.status, 500);
    EXPECT_EQ(result.body, "broken");
}

TEST_F(WebRequestTest, NothingIsSentToAnUntrustedOrMisnamedServer) {
    // Runs before Trust, so the server's certificate is still unknown.
    EXPECT_THAT(Get("/board").error, HasSubstr("certificate"));

    server.Trust();
    // The last colon is the one before the port, so this yields the colon and the port to put
    // behind another host name.
    const std::string port = server.Url().substr(server.Url().rfind(':'));
    EXPECT_THAT(Finish(WebRequest::Get("https://localhost" + port)).error, HasSubstr("host name"));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebRequestTest, StallTimesOut) {
    server.Trust();
    server.Reply("/slow", {.delivery = Delivery::Stalled});
    const auto request = WebRequest::Get(server.Url("/slow"), {.timeout = 300ms});
    // Asking for the result before the request is done is an error of the caller and throws,
    // unlike a network failure, which is returned in the result.
    EXPECT_THROW(request.Result(), std::logic_error);

    const WebResult result = Finish(request);
    EXPECT_THAT(result.error, testing::ContainsRegex("timed out|[Tt]imeout"));
    // No status line ever arrived, so the status stays 0.
    EXPECT_EQ(result.status, 0);
}

TEST_F(WebRequestTest, StalledRequestHoldsUpNoOtherAndEndsWithItsOwner) {
    server.Trust();
    server.Reply("/slow", {.delivery = Delivery::Stalled});
    server.Reply("/quick", {.body = "here"});
    Fetcher& owner = StartFetch("/slow");
    // The slow request must be held by the server before the quick one starts, or the two would
    // not overlap.
    ASSERT_TRUE(FramesUntil([&] { return server.StalledCount() == 1; }));
    EXPECT_EQ(Get("/quick").body, "here");

    Destroy(owner.Object());
    // The request's own timeout is an hour, so within this wait only the owner's destruction can
    // have closed the connection.
    EXPECT_TRUE(FramesUntil([&] { return server.StalledCount() == 0; }));
    Frames(2);
    EXPECT_FALSE(fetched);
}

TEST_F(WebRequestTest, QuittingDoesNotWaitForARequest) {
    server.Trust();
    server.Reply("/slow", {.delivery = Delivery::Stalled});
    const auto request = WebRequest::Get(server.Url("/slow"), {.timeout = 1h});
    ASSERT_TRUE(FramesUntil([&] { return server.StalledCount() == 1; }));
    // Tears the engine down with the request still open; waiting for it would hang the test for up
    // to an hour. The handle outlives the engine and can still be asked.
    runtime.reset();
    EXPECT_FALSE(request.IsDone());
}

TEST_F(WebRequestTest, BodyOverTheLimitIsRefusedWhetherAnnouncedOrNot) {
    server.Trust();
    // A chunked reply does not tell its length beforehand, so the limit has to be enforced on the
    // bytes as they arrive as well.
    for (const Delivery delivery : {Delivery::Whole, Delivery::Chunked}) {
        server.Reply("/full", {.body = std::string(MaxWebBodySize, 'x'), .delivery = delivery});
        server.Reply("/over", {.body = std::string(MaxWebBodySize + 1, 'x'), .delivery = delivery});
        // The limit itself is still allowed; one byte more fails and leaves no partial body.
        EXPECT_EQ(Get("/full").body.size(), MaxWebBodySize);
        const WebResult over = Get("/over");
        EXPECT_THAT(over.error, HasSubstr("too large"));
        EXPECT_TRUE(over.body.empty());
    }
}

TEST_F(WebRequestTest, OtherProtocolsAndMalformedRequestsFail) {
    server.Trust();
    const std::string file = "file://" + server.CertificateFile().string();
    server.Reply("/file", {.status = 302, .headers = {{"Location", file}}});
    server.Reply("/ftp", {.status = 302, .headers = {{"Location", "ftp://127.0.0.1:1/"}}});
    server.Reply("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});

    // A protocol other than the web's is refused both when asked for directly and when a redirect
    // leads to it.
    const std::pair<std::string, const char*> cases[] = {
        {file, "Protocol"},
        {server.Url("/file"), "Protocol"},
        {server.Url("/ftp"), "Protocol"},
        {server.Url("/loop"), "redirects"},
        {"/leaderboard:x y", "URL"},
        {"", "URL"},
    };
    for (const auto& [url, error] : cases) {
        EXPECT_THAT(Finish(WebRequest::Get(url)).error, HasSubstr(error)) << url;
    }
    // The line break in the value would start a second header, so the whole request has to fail.
    const WebOptions smuggling{{{"X-Name", "a\r\nX-Admin: 1"}}};
    EXPECT_THAT(Finish(WebRequest::Get(server.Url(), smuggling)).error, HasSubstr("header"));
}

}  // namespace
}  // namespace engine
