#pragma once

#include "app/servers/SampleServers.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace app {

// The house-ads server on 127.0.0.1: POST "/api/queue" answers a queue with banner, video,
// interstitial and rewarded promotions for the units asked for, their creative files are served
// under "/creatives/", click links redirect to store pages, and POST "/api/event" records the
// display events it receives. Tests script the answers of a path request by request.
class SampleAdServer : public SampleServers::AdServer {
public:
    struct Answer {
        Answer(int status = 200, std::string body = {}, std::string contentType = "application/json",
            std::vector<std::pair<std::string, std::string>> headers = {})
            : status(status), body(std::move(body)), contentType(std::move(contentType)), headers(std::move(headers))
        {
        }

        int status;
        std::string body;
        std::string contentType;
        std::vector<std::pair<std::string, std::string>> headers;
    };

    struct Received {
        std::string method;
        std::string path;
        std::string body;
        // 0 until answered.
        int status;
    };

    static constexpr const char* BannerPagePath = "/creatives/banner.html";

    // On `preferredPort` when it is free (a stable address for repeatable traces), else any port.
    explicit SampleAdServer(int preferredPort = 0);
    ~SampleAdServer() override;
    SampleAdServer(const SampleAdServer&) = delete;
    SampleAdServer& operator=(const SampleAdServer&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:<port><path>".
    std::string Url(const std::string& path = "/") const override;

    // The next requests at `path` get these answers in order; later ones the usual answer.
    void Script(const std::string& path, std::vector<Answer> answers);
    std::vector<Received> Requests(const std::string& path) const;
    // The bodies posted to "/api/event", in arrival order.
    std::vector<nlohmann::json> DisplayEvents() const;

    // The requests at "/api/" paths received since the last call, identifiers masked, for traces.
    std::vector<nlohmann::json> TakeApiRequests() override;
    // Waits (at most `limit`) until `settled` holds and no request is open.
    void Settle(const std::function<bool()>& settled, std::chrono::milliseconds limit) override;

    // The queue answered for a queue request.
    nlohmann::json Queue(const nlohmann::json& request) const;

private:
    void Handle(const httplib::Request& request, httplib::Response& response);
    Answer Usual(const httplib::Request& request) const;
    nlohmann::json Promotion(const std::string& unit, const std::string& appId, const std::string& name) const;

    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, std::vector<Answer>> scripts_;
    std::vector<Received> requests_;
    size_t reported_ = 0;
    std::condition_variable changed_;
    int open_ = 0;
};

} // namespace app
