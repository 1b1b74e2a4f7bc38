#pragma once

#include "platform/android/FakeAdvertisingId.h"
#include "platform/android/FakeAnalytics.h"
#include "platform/android/FakeConsentScreen.h"
#include "platform/android/FakeCrashlytics.h"
#include "platform/android/FakeLocale.h"
#include "platform/android/FakePrivacyPopup.h"
#include "platform/android/FakeRemoteConfig.h"

#include <memory>
#include <vector>

namespace android {

// The publisher's Java classes the kit calls, as fakes defined in the Java runtime. Their
// defaults answer at once with plausible values; tests script them through these pointers.
struct JavaFakes {
    std::shared_ptr<FakeAdvertisingId> advertisingId;
    std::shared_ptr<FakeAnalytics> analytics;
    std::shared_ptr<FakeRemoteConfig> remoteConfig;
    std::shared_ptr<FakeCrashlytics> crashlytics;
    std::shared_ptr<FakeLocale> locale;
    std::shared_ptr<FakeConsentScreen> consentScreen;
    std::shared_ptr<FakePrivacyPopup> privacyPopup;

    // Replaces whatever the runtime defined with fresh fakes.
    static JavaFakes Install();

    // Waits for every answer the fakes sent from threads of their own.
    void JoinAnswers() const;
    // Delivers the answers kept in Later mode from one thread of their own and waits for it, so
    // they come from a Java thread at a fixed point, between two frames.
    void DeliverPendingOnJavaThread() const;

private:
    std::vector<FakeJavaClass*> All() const;
};

} // namespace android
