#pragma once

#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/sdk/SdkJavaUtils.h"
#include "platform/sdk/SocialSdk.h"

#include <memory>

namespace sdk {

// The SDK stand-ins of one run, made fresh; tests script them through these pointers.
struct SdkFakes {
    std::shared_ptr<MediationSdk> mediation;
    std::shared_ptr<AttributionSdk> attribution;
    std::shared_ptr<SocialSdk> social;
    std::shared_ptr<SdkJavaUtils> javaUtils;
    std::shared_ptr<HostActivity> activity;

    static SdkFakes Install(MediationScript mediationScript = {}, AttributionScript attributionScript = {});
    // The demo's: fills after a short real-time delay, shows that close by themselves.
    static SdkFakes InstallAutopilot();

    // Waits for every callback sent from worker threads.
    void Join() const;
};

} // namespace sdk
