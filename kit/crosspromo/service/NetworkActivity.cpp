#include "kit/crosspromo/service/NetworkActivity.h"

#include <atomic>

namespace Tavelund::CrossPromo {

namespace {

std::atomic<int> inFlight { 0 };

} // namespace

base::Task<net::HttpResponse> NetworkActivity::Send(net::HttpClient& client, net::HttpRequest request)
{
    ++inFlight;
    net::HttpResponse answer = co_await client.Send(std::move(request));
    --inFlight;
    co_return answer;
}

int NetworkActivity::InFlight()
{
    return inFlight.load();
}

} // namespace Tavelund::CrossPromo
