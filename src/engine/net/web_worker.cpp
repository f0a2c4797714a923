#include "engine/net/web_worker.h"

#include <algorithm>
#include <array>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <curl/curl.h>
#include <fmt/core.h>

namespace engine::detail {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 8;
/// Only a bound: a socket, a timeout or a call from the main thread ends the wait sooner.
constexpr int IdleMilliseconds = 60'000;

struct Release {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

/// Refuses what would end the C string or the line early.
const char* OneLine(const std::string& text, std::string_view what) {
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        throw std::runtime_error(fmt::format("{} holds a control character", what));
    }
    return text.c_str();
}

/// One job as libcurl runs it. It belongs to the multi handle for as long as it lives.
class Transfer {
public:
    /// Throws when the job cannot be sent.
    Transfer(CURLM* multi, std::shared_ptr<WebJob> sharedJob)
        : job(std::move(sharedJob)), multi(multi), easy(curl_easy_init()) {
        SetLimits();
        SetRequest();
        Set(CURLOPT_ERRORBUFFER, errorText.data());
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (const CURLMcode code = curl_multi_add_handle(multi, easy.get())) {
            throw std::runtime_error(curl_multi_strerror(code));
        }
    }

    ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }

    CURL* Easy() const { return easy.get(); }

    WebResult TakeResult(CURLcode code) {
        if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) return {.error = "The reply is too large"};
        if (code != CURLE_OK) {
            return {.error = errorText.front() ? errorText.data() : curl_easy_strerror(code)};
        }
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        WebResult result{static_cast<int>(status), std::move(received)};
        if (status / 100 != 2) result.error = fmt::format("HTTP status {}", status);
        return result;
    }

    const std::shared_ptr<WebJob> job;

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        if (const CURLcode code = curl_easy_setopt(easy.get(), option, value)) {
            throw std::runtime_error(curl_easy_strerror(code));
        }
    }

    void SetLimits() {
        Set(CURLOPT_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_DEFAULT_PROTOCOL, "https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        // To libcurl, 0 would mean no limit.
        Set(CURLOPT_TIMEOUT_MS, std::max<long>(job->options.timeout.count(), 1));
        Set(CURLOPT_MAXFILESIZE, long{MaxWebBodySize});
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise ending a transfer waits for its name lookup, and so do the others and quitting.
        Set(CURLOPT_QUICK_EXIT, 1L);
        if (!job->certificateFile.empty()) Set(CURLOPT_CAINFO, job->certificateFile.c_str());
    }

    void SetRequest() {
        Set(CURLOPT_URL, OneLine(job->url, "The address"));
        for (const auto& [name, value] : job->options.headers) {
            const std::string line = fmt::format("{}: {}", name, value);
            curl_slist* longer = curl_slist_append(headers.get(), OneLine(line, "A header"));
            if (!longer) throw std::bad_alloc();
            if (!headers) headers.reset(longer);
        }
        Set(CURLOPT_HTTPHEADER, headers.get());
        if (!job->body) return;
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job->body->size()));
        Set(CURLOPT_POSTFIELDS, job->body->data());
        // Turned into a GET, a post to a moved address would lose its body and still succeed.
        Set(CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302});
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        self.tooLarge = self.received.size() + size > MaxWebBodySize;
        if (self.tooLarge) return CURL_WRITEFUNC_ERROR;
        self.received.append(data, size);
        return size;
    }

    CURLM* multi;
    std::string received;
    bool tooLarge = false;
    std::array<char, CURL_ERROR_SIZE> errorText{};
    std::unique_ptr<curl_slist, Release> headers;
    std::unique_ptr<CURL, Release> easy;
};

}  // namespace

/// The thread and the two queues that join it to the main one.
class WebWorker::Loop {
public:
    Loop() : thread([this](std::stop_token stop) { Run(stop); }) {}

    ~Loop() {
        thread.request_stop();
        Wake();
    }

    void Submit(std::shared_ptr<WebJob> job) {
        {
            const std::lock_guard lock(mutex);
            submitted.push_back(std::move(job));
        }
        Wake();
    }

    void Wake() {
        const std::lock_guard lock(mutex);
        if (multi) curl_multi_wakeup(multi);
    }

    std::vector<Outcome> TakeOutcomes() { return Take(outcomes); }

private:
    template <class T>
    std::vector<T> Take(std::vector<T>& queue) {
        const std::lock_guard lock(mutex);
        return std::exchange(queue, {});
    }

    void Run(const std::stop_token& stop) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        Publish(curl_multi_init());
        while (!stop.stop_requested()) {
            for (const auto& job : Take(submitted)) Begin(job);
            transfers.remove_if([](const Transfer& each) { return each.job->cancelled.load(); });
            int running = 0;
            curl_multi_perform(multi, &running);
            CollectEnded();
            curl_multi_poll(multi, nullptr, 0, IdleMilliseconds, nullptr);
        }
        transfers.clear();
        curl_multi_cleanup(Publish(nullptr));
        curl_global_cleanup();
    }

    /// Returns the handle that it replaces.
    CURLM* Publish(CURLM* handle) {
        const std::lock_guard lock(mutex);
        return std::exchange(multi, handle);
    }

    void Begin(const std::shared_ptr<WebJob>& job) {
        try {
            transfers.emplace_back(multi, job);
        } catch (const std::exception& error) {
            Report({job, {.error = error.what()}});
        }
    }

    void CollectEnded() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto ended = std::ranges::find(transfers, message->easy_handle, &Transfer::Easy);
            Report({ended->job, ended->TakeResult(message->data.result)});
            transfers.erase(ended);
        }
    }

    void Report(Outcome outcome) {
        const std::lock_guard lock(mutex);
        outcomes.push_back(std::move(outcome));
    }

    /// Guards the queues and the changing of `multi`; never held while libcurl works.
    std::mutex mutex;
    std::vector<std::shared_ptr<WebJob>> submitted;
    std::vector<Outcome> outcomes;
    CURLM* multi = nullptr;

    std::list<Transfer> transfers;
    /// Last, so that it is joined before the rest goes.
    std::jthread thread;
};

WebWorker::WebWorker() : loop(std::make_unique<Loop>()) {}

WebWorker::~WebWorker() = default;

void WebWorker::Submit(std::shared_ptr<WebJob> job) {
    loop->Submit(std::move(job));
}

void WebWorker::Cancel(WebJob& job) {
    job.cancelled = true;
    loop->Wake();
}

std::vector<WebWorker::Outcome> WebWorker::TakeOutcomes() {
    return loop->TakeOutcomes();
}

}  // namespace engine::detail
