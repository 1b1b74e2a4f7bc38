#pragma once

#include "platform/android/JavaProxy.h"

#include <functional>
#include <memory>
#include <string>

namespace Tavelund::CrossPromo {

// Implements "com.pellora.crosspromotion.WebViewAdEventListener": OnAdEventReceived(adId,
// eventId, data) runs the callback on the thread that delivered the call.
class AndroidCallbackHandler {
public:
    static constexpr const char* InterfaceName = "com.pellora.crosspromotion.WebViewAdEventListener";
    using Callback = void (*)(const std::string& adId, const std::string& eventId, const std::string& data);

    static std::shared_ptr<android::JavaProxy> Create(Callback callback);
};

// "true" or "false" in any letter case with surrounding white space; anything else is false.
bool ParseEventBool(const std::string& data);

} // namespace Tavelund::CrossPromo
