/*
 * Runs an HTTPS server inside the test process. `HttpsServer` forwards to `Host`, which owns the
 * certificate, the environment variables, the handlers and the listening thread. Each request goes
 * through `Answer`, which records it and runs the handler for its path, and then `Send`, which
 * delivers the reply whole, chunked or stalled. One mutex guards the handlers and the recorded
 * requests, which the test and the server's threads share.
 */
#include "support/https_server.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr const char* Address = "127.0.0.1";

void Require(bool succeeded, const char* what) {
    if (!succeeded) throw std::runtime_error(fmt::format("The HTTPS server could not {}", what));
}

/// A key and a self-signed certificate for the loopback address, the latter also in a file.
class Identity {
public:
    Identity() {
        Require(key && certificate, "make a key");
        Sign();
        Write();
    }
    ~Identity() { unlink(file.c_str()); }

    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, void (*)(X509*)> certificate{X509_new(), X509_free};
    std::filesystem::path file;

private:
    // The signature covers all the other fields, so it must come last. Issuer and subject are the
    // same name, which makes the certificate self-signed.
    void Sign() {
        constexpr long day = 24 * 60 * 60;
        X509* draft = certificate.get();
        X509_set_version(draft, X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(draft), 1);
        X509_gmtime_adj(X509_getm_notBefore(draft), -day);
        X509_gmtime_adj(X509_getm_notAfter(draft), day);
        X509_set_pubkey(draft, key.get());

        X509_NAME* name = X509_get_subject_name(draft);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("Test server"), -1, -1,
                                   0);
        X509_set_issuer_name(draft, name);
        // Clients check an IP address in a URL against this extension, not against the common
        // name.
        X509_EXTENSION* hosts = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name,
                                                    fmt::format("IP:{}", Address).c_str());
        // The certificate takes a copy, so the extension is still ours to free.
        X509_add_ext(draft, hosts, -1);
        X509_EXTENSION_free(hosts);
        Require(X509_sign(draft, key.get(), EVP_sha256()) > 0, "sign its certificate");
    }

    void Write() {
        std::string path = std::filesystem::temp_directory_path() / "brassline-certificate-XXXXXX";
        // `mkstemp` replaces the X's within `path` itself, so `path` holds the real name only
        // after this call.
        std::FILE* stream = fdopen(mkstemp(path.data()), "w");
        Require(stream, "make its certificate file");
        file = path;
        const bool written = PEM_write_X509(stream, certificate.get());
        // Closing comes first in the condition so that it happens even after a failed write; it
        // also reports errors from flushing.
        Require(std::fclose(stream) == 0 && written, "write its certificate");
    }
};

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name(name) {
        // Copied, because `setenv` may invalidate the pointer that `getenv` returned. An empty
        // optional means the variable was not set, and the destructor then removes it instead of
        // leaving it empty.
        if (const char* old = std::getenv(name)) before = old;
        setenv(name, value, 1);
    }
    ~ScopedVariable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> before;
};

}  // namespace

/// The listening server and what its threads share with the test.
class HttpsServer::Host {
public:
    Host() {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Send(Answer({request.method,
                         request.path,
                         {request.headers.begin(), request.headers.end()},
                         request.body}),
                 response);
        };
        server.Get(".*", serve).Post(".*", serve);
        server.set_tcp_nodelay(true);
        // Stopping would wait for a connection that is kept alive.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port(Address);
        Require(port > 0, "open a port");
        thread = std::jthread([this] { server.listen_after_bind(); });
        // Until then, stopping it does nothing.
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }

    ~Host() {
        // Set before stopping, so that stalled replies leave their loops and their threads can
        // finish.
        stopping = true;
        server.stop();
    }

    const Identity identity;
    // Keeps clients that honour this variable from sending loopback requests through a proxy.
    const ScopedVariable noProxy{"no_proxy", "127.0.0.1,localhost"};
    std::optional<ScopedVariable> trust;
    int port = 0;
    std::atomic<int> stalled = 0;

    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::vector<HttpRequest> requests;

private:
    HttpReply Answer(const HttpRequest& request) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        // A copy, so the test may replace the handler while this one runs. An unknown path gets an
        // empty handler here, which leads to the 404.
        const Handler handler = handlers[request.path];
        // The handler runs unlocked, so it may itself call `Handle` or `Requests`, and a slow one
        // does not hold up other requests.
        lock.unlock();
        return handler ? handler(request) : HttpReply{.status = 404};
    }

    void Send(const HttpReply& reply, httplib::Response& response) {
        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        if (reply.delivery == HttpReply::Delivery::Whole) {
            response.body = reply.body;
            return;
        }
        // The provider runs after `Send` has returned, so it captures its own copy of the reply.
        response.set_chunked_content_provider(
            "application/octet-stream", [this, reply](std::size_t, httplib::DataSink& sink) {
                if (reply.delivery == HttpReply::Delivery::Stalled) return Stall(sink);
                sink.write(reply.body.data(), reply.body.size());
                sink.done();
                return true;
            });
    }

    bool Stall(httplib::DataSink& sink) {
        ++stalled;
        // Only a failed write shows that the client has gone.
        while (!stopping && sink.write(" ", 1)) std::this_thread::sleep_for(10ms);
        --stalled;
        return false;
    }

    std::atomic<bool> stopping = false;
    httplib::SSLServer server{identity.certificate.get(), identity.key.get()};
    // Declared last and so destroyed first: it joins the listening thread while the server,
    // handlers and mutex still exist.
    std::jthread thread;
};

HttpsServer::HttpsServer() : host(std::make_unique<Host>()) {}

// Defined here because destroying the `unique_ptr` needs the complete `Host`, which the header
// only declares.
HttpsServer::~HttpsServer() = default;

void HttpsServer::Trust() {
    // On a repeated call, `emplace` first destroys the old value, which restores the variable, so
    // the value from before the first call is still the one kept.
    host->trust.emplace("SSL_CERT_FILE", CertificateFile().c_str());
}

const std::filesystem::path& HttpsServer::CertificateFile() const {
    return host->identity.file;
}

std::string HttpsServer::Url(const std::string& path) const {
    return fmt::format("https://{}:{}{}", Address, host->port, path);
}

void HttpsServer::Handle(const std::string& path, Handler handler) {
    const std::lock_guard lock(host->mutex);
    host->handlers[path] = std::move(handler);
}

void HttpsServer::Reply(const std::string& path, HttpReply reply) {
    Handle(path, [reply = std::move(reply)](const HttpRequest&) { return reply; });
}

std::vector<HttpRequest> HttpsServer::Requests() const {
    const std::lock_guard lock(host->mutex);
    // Returns a copy made under the lock, so later requests do not change what the test holds.
    return host->requests;
}

int HttpsServer::StalledCount() const {
    return host->stalled;
}

}  // namespace test
