#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

namespace detail {
struct WebJob;
}

/// A reply with a longer body is refused.
inline constexpr std::size_t MaxWebBodySize = 4 * 1024 * 1024;

struct WebHeader {
    std::string name;
    std::string value;
};

struct WebOptions {
    std::vector<WebHeader> headers;
    /// For the whole request, by the machine's clock.
    std::chrono::milliseconds timeout = std::chrono::seconds{10};
};

struct WebResult {
    /// The HTTP status; 0 when no whole reply arrived.
    int status = 0;
    /// An error status has its body too.
    std::string body;
    /// Why it failed: no whole reply, or a status other than 2xx. Empty on success.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

/// One HTTP or HTTPS request, under way from the moment it is made. No call here waits for the
/// network. Redirects are followed, and certificates are verified, against the file that
/// `SSL_CERT_FILE` names if it is set. Dropping the request cancels it, so one that is a local of a
/// routine ends with that routine:
///
///     const auto request = engine::WebRequest::Get(url);
///     co_await request.Finished();
///     if (request.Result().Succeeded()) Show(request.Result().body);
class [[nodiscard]] WebRequest {
public:
    /// Whatever goes wrong, a bad address included, is reported in the result.
    static WebRequest Get(std::string url, WebOptions options = {});
    /// Sends `body` byte for byte.
    static WebRequest Post(std::string url, std::string body, WebOptions options = {});

    WebRequest(WebRequest&&) = default;
    ~WebRequest();

    /// Turns true at one point of a later frame, never inside the call that made the request.
    bool IsDone() const;
    /// For a routine to await.
    Routine Finished() const;
    /// Throws until it is done.
    const WebResult& Result() const;

private:
    explicit WebRequest(std::shared_ptr<detail::WebJob> job);

    std::shared_ptr<detail::WebJob> job;
};

/// For the frame loop.
namespace web {
/// Hands their results to the requests that have ended.
void Poll();
/// Abandons every request and ends the network thread.
void Reset();
}  // namespace web

}  // namespace engine
