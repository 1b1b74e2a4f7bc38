#pragma once

#include "app/servers/LoopbackHttpServer.h"

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace app {

// The house-ads server on 127.0.0.1: POST "/api/queue" answers a queue with banner, video,
// interstitial and rewarded promotions for the units asked for, their creative files are served
// under "/creatives/", click links redirect to store pages, and POST "/api/event" records the
// display events it receives. Tests script the answers of a path request by request.
class SampleAdServer {
public:
    using Answer = LoopbackHttpServer::Answer;

    struct Received {
        std::string method;
        std::string path;
        std::string body;
        // 0 when no answer could be made (the client got a 500).
        int status;
    };

    static constexpr const char* BannerPagePath = "/creatives/banner.html";

    // On `preferredPort` when it is free (a stable address for repeatable traces), else any port.
    explicit SampleAdServer(int preferredPort = 0);
    SampleAdServer(const SampleAdServer&) = delete;
    SampleAdServer& operator=(const SampleAdServer&) = delete;

    int Port() const { return server_.Port(); }
    // "http://127.0.0.1:<port><path>".
    std::string Url(const std::string& path = "/") const;

    // The next requests at `path` get these answers in order; later ones the usual answer.
    void Script(const std::string& path, std::vector<Answer> answers);
    std::vector<Received> Requests(const std::string& path) const;
    // The bodies posted to "/api/event", in arrival order.
    std::vector<nlohmann::json> DisplayEvents() const;

    // The requests at "/api/" paths received since the last call, identifiers masked, for traces.
    std::vector<nlohmann::json> TakeApiRequests();

    // The queue answered for a queue request.
    nlohmann::json Queue(const nlohmann::json& request) const;

private:
    Answer Handle(const LoopbackHttpServer::Request& request);
    // The scripted answer at the request's path, else the usual one; with `mutex_` held.
    Answer Next(const LoopbackHttpServer::Request& request);
    Answer Usual(const LoopbackHttpServer::Request& request) const;
    nlohmann::json Promotion(const std::string& unit, const std::string& appId, const std::string& name) const;

    mutable std::mutex mutex_;
    std::map<std::string, std::vector<Answer>> scripts_;
    std::vector<Received> requests_;
    size_t reported_ = 0;
    // Last: it stops, and no handler runs any more, before the state above goes.
    LoopbackHttpServer server_;
};

} // namespace app
