#pragma once

#include <chrono>
#include <string>

namespace net {

struct HttpClientSettings {
    int workerCount = 4;
    // PEM file of the certificate authorities to trust instead of the system store (tests,
    // private deployments). Verification itself can never be turned off.
    std::string caFile;
    // Plain http beyond loopback addresses; off by default, and checked again on every redirect.
    bool allowPlainHttp = false;

    bool followRedirects = true;
    int maxRedirects = 10;
    std::chrono::milliseconds connectTimeout { 30000 };
    // Every transfer ends: a slow trickle at the total limit, a silent peer at the inactivity
    // limit. Zero means no limit.
    std::chrono::milliseconds totalTimeout { std::chrono::minutes(30) };
    std::chrono::milliseconds inactivityTimeout { std::chrono::seconds(60) };
};

} // namespace net
