#pragma once

#include "platform/net/HttpClient.h"
#include "platform/net/HttpClientSettings.h"

#include <memory>

namespace Tavelund::Web {

class WebRequest;

// The kit's one HTTP client, shared by web requests and file downloads, and the execution of a
// web request on its worker threads. Certificates are always verified; hosts and tests that
// trust their own authority name its file in the settings (caFile).
class RequestProcessor {
public:
    static void Init();
    // Replaces the client; requests already running on the old one are cancelled.
    static void SetClientSettings(net::HttpClientSettings settings);
    static std::shared_ptr<net::HttpClient> Client();
    // Cancels what is running and releases the shared client with its connections and TLS state;
    // the next request makes a new one. Called on the main thread at the kit's shutdown.
    static void Shutdown();

    static void CreateRequest(const std::shared_ptr<WebRequest>& request);
};

} // namespace Tavelund::Web
