#pragma once

#include "platform/android/FakeJavaClass.h"

namespace android {

// "com.pellora.privacy.PrivacyPopup": static "ConfigureTosAndPrivacyPolicyPopup" (pause game)
// and "ShowTosAndPrivacyPolicyPopup" (eight texts); once shown, the player acknowledges and
// the popup sends "NativePopupClosed" to the scene object "core_default_pp_tos_view", from a
// thread of its own unless told otherwise.
class FakePrivacyPopup : public FakeJavaClass {
public:
    static constexpr const char* JavaClassName = "com.pellora.privacy.PrivacyPopup";
    static constexpr const char* ProxyObjectName = "core_default_pp_tos_view";

    FakePrivacyPopup();

    // Sends the closing message as the popup does.
    static void SendClosed();

protected:
    JavaValue OnStatic(const std::string& method, const JavaArgs& args) override;
};

} // namespace android
