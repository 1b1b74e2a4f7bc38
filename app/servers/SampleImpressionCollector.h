#pragma once

#include "app/servers/LoopbackHttpServer.h"

#include <cstddef>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace app {

// The impression collection server on 127.0.0.1 at an ephemeral port: takes POSTs of one JSON
// impression record to "/send-data/ironsource/v1" or "/send-data/v1", records them and answers
// {"status":"ok"}; GET "/generate_204" answers the connectivity probe. A record is known by its
// "auctionId" and "event_timestamp", so a redelivery counts once.
class SampleImpressionCollector {
public:
    SampleImpressionCollector();
    SampleImpressionCollector(const SampleImpressionCollector&) = delete;
    SampleImpressionCollector& operator=(const SampleImpressionCollector&) = delete;

    // "http://127.0.0.1:<port>": the base address the records are posted under.
    std::string BaseAddress() const;
    std::string ProbeAddress() const;

    // The next answers' status and body; 200 with {"status":"ok"} by default.
    void SetAnswer(int status, std::string body);
    // Statuses for the next requests, one each, before the standing answer applies again.
    void QueueStatuses(std::vector<int> statuses);

    struct Delivery {
        std::string path;
        std::string body;
        std::string contentType;
    };

    std::vector<Delivery> Deliveries() const;
    // Distinct records by auctionId and event timestamp, in order of first arrival.
    std::vector<std::string> RecordKeys() const;
    size_t DistinctCount() const;

private:
    LoopbackHttpServer::Answer Handle(const LoopbackHttpServer::Request& request);
    LoopbackHttpServer::Answer Record(const LoopbackHttpServer::Request& request);

    mutable std::mutex mutex_;
    int status_ = 200;
    std::string body_ = R"({"status":"ok"})";
    std::vector<int> queued_;
    std::vector<Delivery> deliveries_;
    std::vector<std::string> keys_;
    std::set<std::string> known_;
    // Last: it stops, and no handler runs any more, before the state above goes.
    LoopbackHttpServer server_;
};

} // namespace app
