/*
 * Creates the fakes, defines them in the Java runtime and drives their responders together.
 * Install clears the runtime first, so fakes defined separately must be installed after it.
 */
#include "platform/android/JavaFakes.h"

#include "platform/android/JavaRuntime.h"

#include <thread>

namespace android {

namespace {

template<class F> std::shared_ptr<F> Define()
{
    auto fake = std::make_shared<F>();
    JavaRuntime::Define(F::JavaClassName, fake);
    return fake;
}

} // namespace

JavaFakes JavaFakes::Install()
{
    JavaRuntime::Clear();
    return { Define<FakeAdvertisingId>(), Define<FakeAnalytics>(), Define<FakeRemoteConfig>(),
        Define<FakeCrashlytics>(), Define<FakeLocale>(), Define<FakeConsentScreen>(), Define<FakePrivacyPopup>() };
}

std::vector<FakeJavaClass*> JavaFakes::All() const
{
    return { advertisingId.get(), analytics.get(), remoteConfig.get(), crashlytics.get(), locale.get(),
        consentScreen.get(), privacyPopup.get() };
}

void JavaFakes::JoinAnswers() const
{
    for (FakeJavaClass* fake : All()) {
        if (fake) fake->responder.Join();
    }
}

void JavaFakes::DeliverPendingOnJavaThread() const
{
    auto fakes = All();
    bool pending = false;
    for (FakeJavaClass* fake : fakes)
        pending = pending || (fake && fake->responder.PendingCount() > 0);
    if (!pending) return;
    // Capturing by reference works because join returns before the vector goes out of scope.
    // Answers arrive fake by fake in the order of All, whatever order they were queued in across
    // fakes.
    std::thread([&fakes] {
        for (FakeJavaClass* fake : fakes) {
            if (fake) fake->responder.DeliverPending();
        }
    }).join();
}

} // namespace android
