#pragma once

#include "kit/core/reflection/TypeRegistry.h"
#include "kit/privacy/screens/ConsentScreenNativeProxyWrapper.h"

namespace Tavelund::Privacy::Android {

// The consent screen of the Android side: a new listener proxy per display.
class AndroidConsentScreenNativeProxyWrapper : public ConsentScreenNativeProxyWrapper {
public:
    void RequestDisplay(const Serialization::ConsentRequest& request, Callback callback) override;

    static void Describe(Utility::TypeRegistry& registry);
};

} // namespace Tavelund::Privacy::Android
