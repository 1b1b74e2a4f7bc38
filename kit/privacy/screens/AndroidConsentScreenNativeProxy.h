#pragma once

#include "kit/privacy/screens/ConsentScreenNativeProxyWrapper.h"

#include "platform/android/JavaProxy.h"

#include <memory>
#include <string>

namespace Tavelund::Privacy::Android {

// The listener the Java consent screen answers through, on a Java thread; the answer is read
// and handed on on the main thread.
class AndroidConsentScreenNativeProxy : public android::JavaProxy,
                                        public std::enable_shared_from_this<AndroidConsentScreenNativeProxy> {
public:
    static constexpr const char* JavaClassName = "com.tavelund.privacy.ConsentScreen";
    static constexpr const char* ListenerInterface = "com.tavelund.privacy.hostproxy.HostProxyListener";

    AndroidConsentScreenNativeProxy();

    // Java failures propagate; the class handle is released either way.
    void RequestDisplay(
        const Serialization::ConsentRequest& request, ConsentScreenNativeProxyWrapper::Callback callback);
    void ConsentUpdated(std::string json);

private:
    void OnConsentUpdated(const std::string& json);

    ConsentScreenNativeProxyWrapper::Callback callback_;
};

} // namespace Tavelund::Privacy::Android
