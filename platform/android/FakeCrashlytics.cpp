/*
 * Accepts the listed crash-reporting calls, records them through the base class, and reads the
 * collection switch back from that record.
 */
#include "platform/android/FakeCrashlytics.h"

namespace android {

FakeCrashlytics::FakeCrashlytics()
    : FakeJavaClass(JavaClassName,
          { "setCustomKey", "logMessage", "setUserId", "logException", "setCrashlyticsCollectionEnabled" })
{
}

std::optional<bool> FakeCrashlytics::CollectionEnabled() const
{
    auto switches = calls.Of("setCrashlyticsCollectionEnabled");
    if (switches.empty()) return std::nullopt;
    // The latest call wins: true followed by false gives false.
    return switches.back().args.at(0).As<bool>();
}

} // namespace android
