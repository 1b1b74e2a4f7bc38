/*
 * Supplies the Android half of the advertising id service: the Java names and the fetch that the
 * base class starts for each new request.
 */
#pragma once

#include "kit/core/reflection/TypeRegistry.h"
#include "kit/core/services/AdvertisingIdService.h"

namespace Tavelund::AdvertisingId {

// Asks "com.tavelund.gaid.GoogleAdvertisingId" with a listener of its own per request.
class AndroidAdvertisingIdService : public AdvertisingIdService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    static constexpr const char* JavaClassName = "com.tavelund.gaid.GoogleAdvertisingId";
    static constexpr const char* ListenerInterface = "com.tavelund.gaid.hostproxy.HostProxyListener";

protected:
    void FetchAdvertisingIdInfo() override;
    // Serves as the prefix of log lines, those of the base class included.
    std::string TypeName() const override { return "AndroidAdvertisingIdService"; }
};

} // namespace Tavelund::AdvertisingId
