#include "platform/sdk/SdkFakes.h"

#include "platform/android/JavaRuntime.h"
#include "platform/sdk/JavaHashMap.h"

namespace sdk {

SdkFakes SdkFakes::Install(MediationScript mediationScript, AttributionScript attributionScript)
{
    SdkFakes fakes;
    fakes.mediation = MediationSdk::Install(std::move(mediationScript));
    fakes.attribution = AttributionSdk::Install(std::move(attributionScript));
    fakes.social = SocialSdk::Install();
    fakes.javaUtils = std::make_shared<SdkJavaUtils>();
    fakes.activity = std::make_shared<HostActivity>();
    android::JavaRuntime::Define(SdkJavaUtils::JavaClassName, fakes.javaUtils);
    android::JavaRuntime::Define(HostActivity::JavaClassName, fakes.activity);
    JavaHashMap::Define();
    return fakes;
}

SdkFakes SdkFakes::InstallAutopilot()
{
    return Install(MediationScript::Autopilot(), AttributionScript {});
}

void SdkFakes::Join() const
{
    // Needs a value returned by Install; in a default-made SdkFakes these pointers are null.
    for (SdkDispatcher* dispatcher : { &mediation->dispatcher, &attribution->dispatcher, &social->dispatcher })
        dispatcher->Join();
}

} // namespace sdk
