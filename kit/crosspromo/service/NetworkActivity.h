#pragma once

#include "platform/net/HttpClient.h"

#include "base/Task.h"

namespace Tavelund::CrossPromo {

// Cross-promotion's requests on the wire, so a host that steps frames itself can wait for
// their answers before the next frame.
class NetworkActivity {
public:
    static base::Task<net::HttpResponse> Send(net::HttpClient& client, net::HttpRequest request);
    // The same with the answer handed to `onCompleted` on the client's worker thread.
    static void Send(net::HttpClient& client, net::HttpRequest request, net::HttpClient::CompletionHandler onCompleted);
    // Requests sent and not yet answered.
    static int InFlight();
};

} // namespace Tavelund::CrossPromo
