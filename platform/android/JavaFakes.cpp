#include "platform/android/JavaFakes.h"

#include "platform/android/JavaRuntime.h"

namespace android {

namespace {

template<class F>
std::shared_ptr<F> Define()
{
    auto fake = std::make_shared<F>();
    JavaRuntime::Define(F::JavaClassName, fake);
    return fake;
}

} // namespace

JavaFakes JavaFakes::Install()
{
    JavaRuntime::Clear();
    return { Define<FakeAdvertisingId>(), Define<FakeAnalytics>(), Define<FakeRemoteConfig>(), Define<FakeCrashlytics>(),
        Define<FakeLocale>(), Define<FakeConsentScreen>(), Define<FakePrivacyPopup>() };
}

void JavaFakes::JoinAnswers() const
{
    for (FakeJavaClass* fake : std::initializer_list<FakeJavaClass*> { advertisingId.get(), analytics.get(),
             remoteConfig.get(), crashlytics.get(), locale.get(), consentScreen.get(), privacyPopup.get() }) {
        if (fake)
            fake->responder.Join();
    }
}

} // namespace android
