#pragma once

#include "platform/net/CancelToken.h"
#include "platform/net/HttpHeaders.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace net {

// Bytes of the answer's body received so far, and its announced length when the server gave one.
using ProgressHandler = std::function<void(uint64_t received, std::optional<uint64_t> total)>;

// Unset optional fields take the client's setting of the same name.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    bool acceptCompressed = false;

    std::optional<bool> followRedirects;
    std::optional<int> maxRedirects;
    std::optional<std::chrono::milliseconds> connectTimeout;
    std::optional<std::chrono::milliseconds> totalTimeout;
    std::optional<std::chrono::milliseconds> inactivityTimeout;

    // When set, the body is written to this file instead of HttpResponse::body; a transfer
    // that fails removes the file.
    std::string bodyFile;
    // Called on a worker thread as body bytes arrive.
    ProgressHandler onProgress;
    CancelToken cancel;
};

} // namespace net
