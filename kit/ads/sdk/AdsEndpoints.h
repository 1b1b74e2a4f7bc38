#pragma once

#include "platform/net/HttpClientSettings.h"

#include <string>

namespace Pellora::LM {

// Where the SDK sends what leaves the device: the impression collection server's base address
// and the connectivity probe. Each is a setting: a value set by the host wins, then the local
// property list's "impression_server_url" / "connectivity_probe_url", then the default.
class AdsEndpoints {
public:
    static constexpr const char* DefaultImpressionServer = "https://impressions.pellora.com";
    static constexpr const char* DefaultConnectivityProbe = "https://www.pellora.com/generate_204";

    static std::string ImpressionServer();
    static std::string ConnectivityProbe();
    static void SetImpressionServer(std::string baseAddress);
    static void SetConnectivityProbe(std::string address);
    // The HTTP client settings of the SDK's requests (a test certificate authority, say).
    static net::HttpClientSettings ClientSettings();
    static void SetClientSettings(net::HttpClientSettings settings);
    // Forgets what the host set.
    static void Reset();
};

} // namespace Pellora::LM
