#include "kit/crosspromo/service/NetworkActivity.h"

#include "base/TaskCompletionSource.h"

#include <atomic>

namespace Tavelund::CrossPromo {

namespace {

std::atomic<int> inFlight { 0 };

} // namespace

base::Task<net::HttpResponse> NetworkActivity::Send(net::HttpClient& client, net::HttpRequest request)
{
    base::TaskCompletionSource<net::HttpResponse> answer;
    Send(client, std::move(request),
        [answer](net::HttpResponse response) mutable { answer.TrySetResult(std::move(response)); });
    return answer.GetTask();
}

void NetworkActivity::Send(
    net::HttpClient& client, net::HttpRequest request, net::HttpClient::CompletionHandler onCompleted)
{
    ++inFlight;
    client.Send(std::move(request), [onCompleted = std::move(onCompleted)](net::HttpResponse response) {
        // Counted down once the answer is handed on, so a host that sees nothing in flight finds
        // it posted; also when the handler throws.
        struct Landed {
            ~Landed() { --inFlight; }
        } landed;
        onCompleted(std::move(response));
    });
}

int NetworkActivity::InFlight()
{
    return inFlight.load();
}

} // namespace Tavelund::CrossPromo
