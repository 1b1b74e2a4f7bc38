#include "app/KitStart.h"

#include "kit/ads/AdsTypes.h"
#include "kit/core/services/Application.h"
#include "kit/core/reflection/ReflectionUtility.h"
#include "kit/core/utility/SystemLocaleProvider.h"
#include "kit/core/threads/ThreadUtility.h"
#include "kit/privacy/PrivacyTypes.h"
#include "kit/privacy/ScriptedConsentView.h"
#include "platform/android/JavaFakes.h"
#include "platform/sdk/SdkFakes.h"

namespace app {

void PrepareKit(bool grantConsent) {
    static bool registered = false;
    if (!registered) {
        Tavelund::Utility::ReflectionUtility::AddTypeRegistration(&Tavelund::Privacy::RegisterPrivacyTypes);
        Tavelund::Utility::ReflectionUtility::AddTypeRegistration(&Pellora::LM::RegisterAdsTypes);
        registered = true;
    }
    android::JavaFakes::Install();
    sdk::SdkFakes::InstallAutopilot();
    Tavelund::Host::Application::CacheRuntimeValues();
    Tavelund::Metadata::SystemLocaleProvider::Initialize();
    Tavelund::Utility::ThreadUtility::SetMainThreadId();
    Tavelund::Privacy::ScriptedConsentView::SetAnswer(grantConsent ? Tavelund::Privacy::ConsentStatus::Granted
                                                                   : Tavelund::Privacy::ConsentStatus::Denied);
}

} // namespace app
