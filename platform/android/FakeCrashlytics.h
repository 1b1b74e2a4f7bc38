#pragma once

#include "platform/android/FakeJavaClass.h"

#include <optional>

namespace android {

// "com.pellora.sdk.firebase.FCrashlytics": static calls only, all recorded.
class FakeCrashlytics : public FakeJavaClass {
public:
    static constexpr const char* JavaClassName = "com.pellora.sdk.firebase.FCrashlytics";

    FakeCrashlytics();

    // The argument of the last "setCrashlyticsCollectionEnabled", none before the first.
    std::optional<bool> CollectionEnabled() const;
};

} // namespace android
