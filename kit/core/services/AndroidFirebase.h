/*
 * Declares an analytics client that works through two Java handles: the class, whose static
 * methods take events, user data and consent, and an instance, which delivers the app instance id.
 * Consent changes arrive through the follower member and end in SetConsent like a direct call.
 * State is held without a lock; the id callback is posted to the main thread before it is stored.
 */
#pragma once

#include "kit/core/consent/AnalyticsConsentFollower.h"
#include "kit/core/services/IFirebaseService.h"
#include "kit/core/threads/MainThreadRelay.h"

#include "kit/core/reflection/TypeRegistry.h"
#include "platform/android/JavaClass.h"

#include <optional>
#include <string>

namespace Tavelund::Firebase {

// The analytics client of the Android side. Its consent follows the "Analytics" status once
// the kit has started.
class AndroidFirebase : public IFirebase {
public:
    static void Describe(Utility::TypeRegistry& registry);

    static constexpr const char* FirebaseAnalyticsJavaClass = "com.pellora.sdk.firebase.core.Analytics";
    static constexpr const char* ListenerInterface = "com.pellora.sdk.firebase.core.HostProxyListener";

    ~AndroidFirebase() override;

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const EventParameters& parameters) override;
    void LogEventOnce(const std::string& name) override;
    void SetConsent(bool consent) override;
    void SetUserId(const std::string& userId) override;
    void SetUserPropertyString(const std::string& name, const std::string& value) override;
    // Has no value until the Java listener or another caller has set one.
    std::optional<std::string> AppInstanceId() const override { return appInstanceId; }
    void SetAppInstanceId(std::optional<std::string> id) override { appInstanceId = std::move(id); }

    bool IsInitialized() const override { return isInitialized; }
    void Initialize() override;
    void Deinitialize() override;

    // The preference that marks an event sent by LogEventOnce.
    static std::string TrackedEventKey(const std::string& name);

private:
    void OnCoreInitialized();
    void StopWaitingForCore();
    void Send(const std::string& method, const android::JavaArgs& args);
    void Trace(const std::string& name, const EventParameters* parameters) const;

    // May be empty: Send opens it when needed, and Deinitialize resets it.
    std::optional<android::JavaClass> analyticsClass;
    android::JavaObjectRef client;
    // Tells that Initialize has run, not that the Java client could be started.
    bool isInitialized = false;
    std::optional<std::string> appInstanceId;
    std::optional<bool> consentSent;
    // Declared after the fields SetConsent uses, so it is destroyed before them and its callback
    // does not outlive them.
    AnalyticsConsentFollower consent { [this](bool granted) { SetConsent(granted); } };
    Utility::MainThreadRelay mainThread;
};

} // namespace Tavelund::Firebase
