#pragma once

#include "platform/net/HttpClient.h"

#include <atomic>
#include <memory>

namespace Pellora::LM {

// A request in flight whose answer a routine waits for, frame by frame.
struct PendingResponse {
    std::atomic<bool> done { false };
    net::HttpResponse response;
};

std::shared_ptr<PendingResponse> SendRequest(net::HttpClient& client, net::HttpRequest request);

} // namespace Pellora::LM
