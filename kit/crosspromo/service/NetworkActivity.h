#pragma once

#include "platform/net/HttpClient.h"

#include "base/Task.h"

namespace Tavelund::CrossPromo {

// Cross-promotion's requests on the wire, so a host that steps frames itself can wait for
// their answers before the next frame.
class NetworkActivity {
public:
    static base::Task<net::HttpResponse> Send(net::HttpClient& client, net::HttpRequest request);
    // Requests sent and not yet answered.
    static int InFlight();
};

} // namespace Tavelund::CrossPromo
