#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "engine/net/web_request.h"

namespace engine::detail {

/// What a `WebRequest` shares with the network thread.
struct WebJob {
    // Fixed once the job is submitted.
    std::string url;
    /// Makes it a POST.
    std::optional<std::string> body;
    WebOptions options;
    /// Empty for the system's authorities.
    std::string certificateFile;

    std::atomic<bool> cancelled = false;
    /// Main thread only.
    std::optional<WebResult> result;
};

}  // namespace engine::detail
