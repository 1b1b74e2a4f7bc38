/*
 * Opens the Android consent screen and registers itself under ConsentScreenNativeProxyWrapper, the
 * base type by which ConsentScreenBase searches the registry for a bridge to create.
 */
#include "kit/privacy/screens/AndroidConsentScreenNativeProxyWrapper.h"

#include "kit/core/logging/Log.h"
#include "kit/privacy/screens/AndroidConsentScreenNativeProxy.h"
#include "kit/privacy/views/ShortTypeName.h"

namespace Tavelund::Privacy::Android {

void AndroidConsentScreenNativeProxyWrapper::RequestDisplay(
    const Serialization::ConsentRequest& request, Callback callback)
{
    Logging::Log::InfoFormat("{0}::RequestDisplay", ShortTypeName(*this));
    // The proxy has room for one callback, so a new one per request keeps a late answer from
    // reaching the callback of another request.
    auto proxy = std::make_shared<AndroidConsentScreenNativeProxy>();
    proxy->RequestDisplay(request, std::move(callback));
}

void AndroidConsentScreenNativeProxyWrapper::Describe(Utility::TypeRegistry& registry)
{
    registry
        .Register<AndroidConsentScreenNativeProxyWrapper>(
            "Tavelund.Privacy.Android.AndroidConsentScreenNativeProxyWrapper", "Tavelund.Privacy")
        .Base<ConsentScreenNativeProxyWrapper>();
}

} // namespace Tavelund::Privacy::Android
