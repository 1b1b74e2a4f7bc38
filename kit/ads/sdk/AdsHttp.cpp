#include "kit/ads/sdk/AdsHttp.h"

#include "platform/engine/loop/Trace.h"

namespace Pellora::LM {

std::shared_ptr<PendingResponse> SendRequest(net::HttpClient& client, net::HttpRequest request)
{
    auto pending = std::make_shared<PendingResponse>();
    engine::Trace::Emit("http.request", { { "method", request.method }, { "url", request.url } });
    client.Send(std::move(request), [pending](net::HttpResponse response) {
        pending->response = std::move(response);
        pending->done.store(true, std::memory_order_release);
    });
    return pending;
}

} // namespace Pellora::LM
