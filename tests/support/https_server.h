#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

struct HttpRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;
    std::string body;
};

struct HttpReply {
    enum class Delivery {
        Whole,
        /// In chunks, so the client cannot know the length beforehand.
        Chunked,
        /// Never ends: a byte now and then, until the client hangs up.
        Stalled,
    };

    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    Delivery delivery = Delivery::Whole;
};

/// A real HTTPS server on a free port of the loopback interface, with a new self-signed
/// certificate. It records every request and answers 404 where it has no reply.
class HttpsServer {
public:
    /// Runs on one of the server's threads.
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    HttpsServer();
    ~HttpsServer();

    /// Points `SSL_CERT_FILE` at its certificate for as long as it lives. Child processes inherit
    /// that. Call it before the first request.
    void Trust();
    const std::filesystem::path& CertificateFile() const;
    /// `path` begins with a slash.
    std::string Url(const std::string& path = "") const;

    /// For GET and POST alike. It replaces what was set for the path before.
    void Handle(const std::string& path, Handler handler);
    void Reply(const std::string& path, HttpReply reply);

    /// In the order of their arrival.
    std::vector<HttpRequest> Requests() const;
    /// The stalled replies whose client is still connected.
    int StalledCount() const;

private:
    class Host;
    std::unique_ptr<Host> host;
};

}  // namespace test
