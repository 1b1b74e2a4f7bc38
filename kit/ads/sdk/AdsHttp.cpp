#include "kit/ads/sdk/AdsHttp.h"

#include "platform/engine/loop/Trace.h"

#include <nlohmann/json.hpp>

namespace Pellora::LM {

std::shared_ptr<PendingResponse> SendRequest(net::HttpClient& client, net::HttpRequest request)
{
    auto pending = std::make_shared<PendingResponse>();
    // The path only: the host and port of a loopback server differ from run to run.
    auto authority = request.url.find("://");
    auto path = authority == std::string::npos ? std::string::npos : request.url.find('/', authority + 3);
    engine::Trace::Emit("http.request",
        { { "method", request.method }, { "path", path == std::string::npos ? "/" : request.url.substr(path) } });
    client.Send(std::move(request), [pending](net::HttpResponse response) {
        pending->response = std::move(response);
        pending->done.store(true, std::memory_order_release);
    });
    return pending;
}

} // namespace Pellora::LM
