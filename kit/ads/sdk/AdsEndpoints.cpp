/*
 * Holds the addresses and HTTP settings that the host may override. The getters copy the override
 * under one mutex and release it before Resolve looks further, so the lock is not held while LMSDK
 * is asked. An empty override counts as not set.
 */
#include "kit/ads/sdk/AdsEndpoints.h"

#include "kit/ads/sdk/LMSDK.h"

#include <mutex>

namespace Pellora::LM {

namespace {

std::mutex mutex;
std::string impressionServer;
std::string connectivityProbe;
net::HttpClientSettings clientSettings;

// Takes the first non-empty text: the host's value, the local parameter, the default. With no host
// value and no local entry the fallback is returned.
std::string Resolve(const std::string& set, const char* key, const char* fallback)
{
    if (!set.empty()) return set;
    std::string local = LMSDK::GetLocalParameter(key);
    return local.empty() ? fallback : local;
}

} // namespace

std::string AdsEndpoints::ImpressionServer()
{
    std::string set;
    {
        std::lock_guard lock(mutex);
        set = impressionServer;
    }
    return Resolve(set, "impression_server_url", DefaultImpressionServer);
}

std::string AdsEndpoints::ConnectivityProbe()
{
    std::string set;
    {
        std::lock_guard lock(mutex);
        set = connectivityProbe;
    }
    return Resolve(set, "connectivity_probe_url", DefaultConnectivityProbe);
}

void AdsEndpoints::SetImpressionServer(std::string baseAddress)
{
    std::lock_guard lock(mutex);
    impressionServer = std::move(baseAddress);
}

void AdsEndpoints::SetConnectivityProbe(std::string address)
{
    std::lock_guard lock(mutex);
    connectivityProbe = std::move(address);
}

net::HttpClientSettings AdsEndpoints::ClientSettings()
{
    std::lock_guard lock(mutex);
    // Returned as a copy, so later changes by the host do not reach a caller's settings.
    return clientSettings;
}

void AdsEndpoints::SetClientSettings(net::HttpClientSettings settings)
{
    std::lock_guard lock(mutex);
    clientSettings = std::move(settings);
}

void AdsEndpoints::Reset()
{
    std::lock_guard lock(mutex);
    impressionServer.clear();
    connectivityProbe.clear();
    clientSettings = {};
}

} // namespace Pellora::LM
