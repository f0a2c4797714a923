#pragma once

#include <memory>
#include <vector>

#include "engine/net/web_job.h"

namespace engine::detail {

/// The network thread, which runs all requests side by side. Even libcurl's non-blocking calls can
/// take longer than a frame, when they read the certificate authorities or shake hands, so none of
/// them is made on the main thread.
class WebWorker {
public:
    struct Outcome {
        std::shared_ptr<WebJob> job;
        WebResult result;
    };

    WebWorker();
    /// Abandons the jobs that are under way.
    ~WebWorker();

    void Submit(std::shared_ptr<WebJob> job);
    /// The job's connection is closed soon after.
    void Cancel(WebJob& job);
    /// The jobs that ended since the last call.
    std::vector<Outcome> TakeOutcomes();

private:
    class Loop;
    std::unique_ptr<Loop> loop;
};

}  // namespace engine::detail
