#include "app/servers/SampleImpressionCollector.h"

#include <nlohmann/json.hpp>

namespace app {

SampleImpressionCollector::SampleImpressionCollector()
    : server_("the sample impression collector", 0,
          [this](const LoopbackHttpServer::Request& request) { return Handle(request); })
{
}

std::string SampleImpressionCollector::BaseAddress() const
{
    return server_.Origin();
}

std::string SampleImpressionCollector::ProbeAddress() const
{
    return BaseAddress() + "/generate_204";
}

void SampleImpressionCollector::SetAnswer(int status, std::string body)
{
    std::lock_guard lock(mutex_);
    status_ = status;
    body_ = std::move(body);
}

void SampleImpressionCollector::QueueStatuses(std::vector<int> statuses)
{
    std::lock_guard lock(mutex_);
    // Replaces statuses still waiting instead of adding to them.
    queued_ = std::move(statuses);
}

std::vector<SampleImpressionCollector::Delivery> SampleImpressionCollector::Deliveries() const
{
    std::lock_guard lock(mutex_);
    return deliveries_;
}

std::vector<std::string> SampleImpressionCollector::RecordKeys() const
{
    std::lock_guard lock(mutex_);
    return keys_;
}

size_t SampleImpressionCollector::DistinctCount() const
{
    std::lock_guard lock(mutex_);
    return keys_.size();
}

LoopbackHttpServer::Answer SampleImpressionCollector::Handle(const LoopbackHttpServer::Request& request)
{
    if (request.method == "POST" && (request.path == "/send-data/ironsource/v1" || request.path == "/send-data/v1"))
        return Record(request);
    if ((request.method == "GET" || request.method == "HEAD") && request.path == "/generate_204")
        return { 204, "", "" };
    return { 404, "", "" };
}

LoopbackHttpServer::Answer SampleImpressionCollector::Record(const LoopbackHttpServer::Request& request)
{
    std::lock_guard lock(mutex_);
    deliveries_.push_back({ request.path, request.body, request.Header("Content-Type") });
    int status = status_;
    if (!queued_.empty()) {
        status = queued_.front();
        queued_.erase(queued_.begin());
    }
    auto parsed = nlohmann::json::parse(request.body, nullptr, false);
    if (status >= 200 && status < 300 && parsed.is_object()) {
        std::string key = parsed.value("auctionId", "") + "@" + parsed.value("event_timestamp", "");
        if (known_.insert(key).second) keys_.push_back(key);
    }
    return { status, status == 200 ? body_ : R"({"status":"error","message":"scripted"})" };
}

} // namespace app
