/*
 * Passes crash-report keys, messages, errors and the collection switch to static methods of a Java
 * class. OnInitialize opens the class and then starts following consent, whose changes switch
 * collection on or off. The public calls all go through Send, which needs the class to be open and
 * otherwise only logs a warning. A Java failure becomes a log line and does not reach the caller.
 */
#include "kit/core/services/AndroidFirebaseCrashlyticsService.h"

#include "kit/core/logging/Log.h"
#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Firebase {

void AndroidFirebaseCrashlyticsService::OnInitialize()
{
    try {
        // If this throws, the member stays empty and the service still starts; later calls are
        // then ignored by Send.
        crashlyticsClass.emplace(FirebaseCrashlyticsJavaClass);
    } catch (const android::JavaException& error) {
        Logging::Log::ErrorFormat(
            "AndroidFirebaseCrashlyticsService could not open {0}: {1}", FirebaseCrashlyticsJavaClass, error.what());
    }
    // Started after the class is opened, because the follower's callback goes through Send, which
    // would drop a consent value given earlier.
    consent.Start("AndroidFirebaseCrashlyticsService");
}

void AndroidFirebaseCrashlyticsService::OnDeinitialize()
{
    // Stopped before the class is reset, so no consent change arrives at a closed service.
    consent.Stop();
    crashlyticsClass.reset();
}

void AndroidFirebaseCrashlyticsService::SetCustomKey(const std::string& key, const std::string& value)
{
    Send("setCustomKey", { key, value });
}

// The number is passed on as an int32_t instead of text, so the Java call receives a typed
// argument. The float and bool overloads do the same.
void AndroidFirebaseCrashlyticsService::SetCustomKey(const std::string& key, int32_t value)
{
    Send("setCustomKey", { key, value });
}

void AndroidFirebaseCrashlyticsService::SetCustomKey(const std::string& key, float value)
{
    Send("setCustomKey", { key, value });
}

void AndroidFirebaseCrashlyticsService::SetCustomKey(const std::string& key, bool value)
{
    Send("setCustomKey", { key, value });
}

void AndroidFirebaseCrashlyticsService::LogMessage(const std::string& message)
{
    Send("logMessage", { message });
}

void AndroidFirebaseCrashlyticsService::SetUserId(const std::string& userId)
{
    // Wrapped as a masked value, unlike keys and messages, which are passed as they are.
    Send("setUserId", { android::JavaValue::Masked(userId) });
}

// The Java side gets the error as its message text.
void AndroidFirebaseCrashlyticsService::LogException(const std::exception& error)
{
    Send("logException", { std::string(error.what()) });
}

void AndroidFirebaseCrashlyticsService::SetCrashlyticsCollectionEnabled(bool enabled)
{
    Send("setCrashlyticsCollectionEnabled", { enabled });
}

// Does not open the class on demand: before OnInitialize, after OnDeinitialize or after a failed
// opening the call is dropped, not queued.
void AndroidFirebaseCrashlyticsService::Send(const std::string& method, const android::JavaArgs& args)
{
    if (!crashlyticsClass) {
        Logging::Log::WarningFormat(
            "AndroidFirebaseCrashlyticsService {0} ignored: the service is not started.", method);
        return;
    }
    try {
        crashlyticsClass->CallStaticWith(method, args);
    } catch (const android::JavaException& error) {
        Logging::Log::ErrorFormat("AndroidFirebaseCrashlyticsService {0} failed: {1}", method, error.what());
    }
}

void AndroidFirebaseCrashlyticsService::Describe(Utility::TypeRegistry& registry)
{
    // The required service is named by text, so the compiler does not notice when that name
    // changes; it has to be kept in step by hand.
    registry
        .Register<AndroidFirebaseCrashlyticsService>(
            "Tavelund.Firebase.AndroidFirebaseCrashlyticsService", "Tavelund.Firebase")
        .Base<CoreService>()
        .Base<IFirebaseCrashlyticsService>()
        .Attribute(Initialization::RequiredServicesAttribute { { "Tavelund.Firebase.IFirebaseService" } });
}

} // namespace Tavelund::Firebase
