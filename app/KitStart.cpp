#include "app/KitStart.h"

#include "kit/core/Application.h"
#include "kit/core/ReflectionUtility.h"
#include "kit/core/SystemLocaleProvider.h"
#include "kit/core/ThreadUtility.h"
#include "kit/privacy/PrivacyTypes.h"
#include "kit/privacy/ScriptedConsentView.h"
#include "platform/android/JavaFakes.h"

namespace app {

void PrepareKit(bool grantConsent) {
    static bool registered = false;
    if (!registered) {
        Tavelund::Utility::ReflectionUtility::AddTypeRegistration(&Tavelund::Privacy::RegisterPrivacyTypes);
        registered = true;
    }
    android::JavaFakes::Install();
    Tavelund::Host::Application::CacheRuntimeValues();
    Tavelund::Metadata::SystemLocaleProvider::Initialize();
    Tavelund::Utility::ThreadUtility::SetMainThreadId();
    Tavelund::Privacy::ScriptedConsentView::SetAnswer(grantConsent ? Tavelund::Privacy::ConsentStatus::Granted
                                                                   : Tavelund::Privacy::ConsentStatus::Denied);
}

} // namespace app
