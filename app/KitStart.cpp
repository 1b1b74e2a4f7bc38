#include "app/KitStart.h"

#include "kit/core/services/Application.h"
#include "kit/core/reflection/ReflectionUtility.h"
#include "kit/core/utility/SystemLocaleProvider.h"
#include "kit/core/threads/ThreadUtility.h"
#include "kit/localization/LocalizationTypes.h"
#include "kit/privacy/PrivacyTypes.h"
#include "kit/privacy/ScriptedConsentView.h"
#include "platform/android/JavaFakes.h"

namespace app {

void PrepareKit(bool grantConsent) {
    static bool registered = false;
    if (!registered) {
        Tavelund::Utility::ReflectionUtility::AddTypeRegistration(&Tavelund::Localization::RegisterLocalizationTypes);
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
