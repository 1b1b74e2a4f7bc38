#include "app/servers/SampleImpressionCollector.h"

#include "app/servers/GrowingTaskQueue.h"
#include "app/servers/ListeningThread.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace app {

SampleImpressionCollector::SampleImpressionCollector() : server_(std::make_unique<httplib::Server>())
{
    auto record = [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        deliveries_.push_back({ request.path, request.body, request.get_header_value("Content-Type") });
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
        response.status = status;
        response.set_content(status == 200 ? body_ : R"({"status":"error","message":"scripted"})", "application/json");
    };
    server_->new_task_queue = [] { return new GrowingTaskQueue(); };
    server_->Post("/send-data/ironsource/v1", record);
    server_->Post("/send-data/v1", record);
    server_->Get("/generate_204", [](const httplib::Request&, httplib::Response& response) { response.status = 204; });
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the sample impression collector could not bind a loopback port");
    thread_ = ListenOnThread(*server_);
}

SampleImpressionCollector::~SampleImpressionCollector()
{
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string SampleImpressionCollector::BaseAddress() const
{
    return "http://127.0.0.1:" + std::to_string(port_);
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

} // namespace app
