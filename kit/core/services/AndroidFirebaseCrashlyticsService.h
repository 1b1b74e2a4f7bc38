/*
 * Declares a crash-report service whose life is bounded by the core's start and stop hooks.
 * Between them an open Java class receives the calls, and a consent follower drives the same
 * collection switch that callers can set directly, so the later of the two decides.
 */
#pragma once

#include "kit/core/consent/AnalyticsConsentFollower.h"
#include "kit/core/container/CoreService.h"
#include "kit/core/services/IFirebaseCrashlyticsService.h"

#include "kit/core/reflection/TypeRegistry.h"
#include "platform/android/JavaClass.h"

#include <optional>

namespace Tavelund::Firebase {

// Crash reports through the Android side's static class; collection follows the "Analytics" status.
class AndroidFirebaseCrashlyticsService : public CoreService, public IFirebaseCrashlyticsService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    static constexpr const char* FirebaseCrashlyticsJavaClass = "com.pellora.sdk.firebase.FCrashlytics";

    using IFirebaseCrashlyticsService::SetCustomKey;
    // The using line above keeps the base's other overloads visible, which these overrides would
    // hide. Among these four alone, a string literal would choose bool, since pointer to bool is a
    // built-in conversion and std::string is not.
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void SetCustomKey(const std::string& key, int32_t value) override;
    void SetCustomKey(const std::string& key, float value) override;
    void SetCustomKey(const std::string& key, bool value) override;
    void LogMessage(const std::string& message) override;
    void SetUserId(const std::string& userId) override;
    void LogException(const std::exception& error) override;
    void SetCrashlyticsCollectionEnabled(bool enabled) override;

protected:
    void OnInitialize() override;
    void OnDeinitialize() override;

private:
    void Send(const std::string& method, const android::JavaArgs& args);

    // Empty outside the started state and after a failed opening; Send tests it before each call.
    std::optional<android::JavaClass> crashlyticsClass;
    // Declared after the class handle that its callback uses, so it is destroyed first.
    AnalyticsConsentFollower consent { [this](bool granted) { SetCrashlyticsCollectionEnabled(granted); } };
};

} // namespace Tavelund::Firebase
