#pragma once

#include "platform/net/HttpHeaders.h"
#include "tests/support/TestCertificates.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
class DataSink;
struct Request;
struct Response;
} // namespace httplib

namespace support {

// The scripted answer at one path. The body goes out whole unless StallAfter or Chunked
// shape its delivery; its length is announced either way.
struct LoopbackRoute {
    LoopbackRoute& Status(int value);
    LoopbackRoute& Header(std::string name, std::string value);
    LoopbackRoute& Body(std::string value, std::string type = "text/plain");
    // Sends this many bytes of the body, then nothing more until the server stops.
    LoopbackRoute& StallAfter(size_t bytes);
    // Sends the body in pieces of `size` bytes, `delay` apart.
    LoopbackRoute& Chunked(size_t size, std::chrono::milliseconds delay);

    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string contentType = "text/plain";
    std::optional<size_t> stallAfter;
    size_t chunkSize = 0;
    std::chrono::milliseconds chunkDelay { 0 };
};

struct LoopbackRequest {
    std::string method;
    std::string path;
    // Path with the query.
    std::string target;
    net::HttpHeaders headers;
    std::string body;
};

// An HTTP or HTTPS server on 127.0.0.1 at an ephemeral port, answering any method as scripted
// per path (404 for paths without a script) and recording what it was asked.
class LoopbackServer {
public:
    LoopbackServer();
    explicit LoopbackServer(const CertificateFiles& tls);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void Route(const std::string& path, LoopbackRoute route);
    void Redirect(const std::string& path, int status, const std::string& location);

    int Port() const { return port_; }
    // "http://127.0.0.1:<port><path>", or https.
    std::string Url(const std::string& path) const;
    std::vector<LoopbackRequest> Requests() const;

private:
    LoopbackServer(std::unique_ptr<httplib::Server> server, std::string scheme);

    void Handle(const httplib::Request& request, httplib::Response& response);
    bool Provide(const LoopbackRoute& route, size_t offset, size_t length, httplib::DataSink& sink);
    // False once the server is stopping.
    bool Pause(std::chrono::milliseconds delay);
    void WaitUntilStopping();

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = 0;
    std::thread thread_;

    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::string, std::shared_ptr<const LoopbackRoute>> routes_;
    std::vector<LoopbackRequest> requests_;
};

// A loopback port that is bound but not listening, so connecting to it is refused.
class RefusedPort {
public:
    RefusedPort();
    ~RefusedPort();
    RefusedPort(const RefusedPort&) = delete;
    RefusedPort& operator=(const RefusedPort&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& path) const;

private:
    int socket_ = -1;
    int port_ = 0;
};

// A loopback port that takes connections and never says a word: a TLS handshake with it never
// completes.
class SilentPort {
public:
    SilentPort();
    ~SilentPort();
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    // "<scheme>://127.0.0.1:<port><path>".
    std::string Url(const std::string& scheme, const std::string& path) const;

private:
    int socket_ = -1;
    int port_ = 0;
};

} // namespace support
