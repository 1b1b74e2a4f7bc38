#pragma once

#include "platform/android/FakeJavaClass.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace android {

// "com.pellora.sdk.firebase.core.Analytics": static "logEvent", "setConsent", "setUserId",
// "setUserProperty" and "getInstance"; the client's "setHostProxyListener" and
// "getAppInstanceId", answered through the listener's "AppInstanceIdReceived".
class FakeAnalytics : public FakeJavaClass {
public:
    static constexpr const char* JavaClassName = "com.pellora.sdk.firebase.core.Analytics";

    FakeAnalytics();

    void SetAppInstanceId(std::string id);
    // The argument of the last "setConsent", none before the first.
    std::optional<bool> Consent() const;
    // Names of the events logged, in order.
    std::vector<std::string> LoggedEvents() const;

protected:
    JavaValue OnStatic(const std::string& method, const JavaArgs& args) override;

private:
    std::optional<JavaValue> OnClient(const std::string& method, const JavaArgs& args);

    mutable std::mutex mutex;
    std::string appInstanceId = "f3a9c2d47b1e4e0c9d6a5b8e2c7f1a04";
    std::shared_ptr<JavaObject> listener;
};

} // namespace android
