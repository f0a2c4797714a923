/*
 * Turns each request into a job shared with the network thread and brings its result back to the
 * main one. Submit fills the job and queues it; Poll later stores the outcome in it, where IsDone,
 * Finished and Result look. No result appears unless Poll runs.
 */
#include "engine/net/web_request.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/net/web_worker.h"

namespace engine {
namespace {

using detail::WebJob;

/// Started by the first request.
std::unique_ptr<detail::WebWorker> worker;

std::shared_ptr<WebJob> Submit(std::string url, std::optional<std::string> body,
                               WebOptions options) {
    auto job = std::make_shared<WebJob>();
    job->url = std::move(url);
    job->body = std::move(body);
    job->options = std::move(options);
    if (const char* file = std::getenv("SSL_CERT_FILE")) job->certificateFile = file;

    if (!worker) worker = std::make_unique<detail::WebWorker>();
    worker->Submit(job);
    return job;
}

// Takes its own share of the job, so the wait can outlive the request; a cancelled job ends it
// without a result.
Routine WaitFor(std::shared_ptr<const WebJob> job) {
    while (!job->result && !job->cancelled) co_await NextFrame();
}

}  // namespace

WebRequest WebRequest::Get(std::string url, WebOptions options) {
    return WebRequest(Submit(std::move(url), std::nullopt, std::move(options)));
}

WebRequest WebRequest::Post(std::string url, std::string body, WebOptions options) {
    return WebRequest(Submit(std::move(url), std::move(body), std::move(options)));
}

WebRequest::WebRequest(std::shared_ptr<WebJob> job) : job(std::move(job)) {}

WebRequest::~WebRequest() {
    // A moved-from request has no job, and after Reset there may be no worker to tell.
    if (job && !job->result && worker) worker->Cancel(*job);
}

bool WebRequest::IsDone() const {
    return job->result.has_value();
}

Routine WebRequest::Finished() const {
    return WaitFor(job);
}

const WebResult& WebRequest::Result() const {
    if (!IsDone()) throw std::logic_error("The web request has not finished");
    return *job->result;
}

void web::Poll() {
    if (!worker) return;
    for (auto& [job, result] : worker->TakeOutcomes()) job->result = std::move(result);
}

// The next request starts a new worker.
void web::Reset() {
    worker.reset();
}

}  // namespace engine
