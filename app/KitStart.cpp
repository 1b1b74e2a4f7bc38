#include "app/KitStart.h"

#include "kit/core/services/Application.h"
#include "kit/core/reflection/ReflectionUtility.h"
#include "kit/core/utility/SystemLocaleProvider.h"
#include "kit/core/threads/ThreadUtility.h"
#include "kit/core/config/ConfigTools.h"
#include "kit/core/json/Json.h"
#include "kit/crosspromo/CrossPromoTypes.h"
#include "kit/privacy/PrivacyTypes.h"
#include "kit/privacy/ScriptedConsentView.h"
#include "platform/android/FakeWebViewAd.h"
#include "platform/android/JavaFakes.h"

#include <nlohmann/json.hpp>

namespace app {

void PrepareKit(bool grantConsent) {
    static bool registered = false;
    if (!registered) {
        Tavelund::Utility::ReflectionUtility::AddTypeRegistration(&Tavelund::Privacy::RegisterPrivacyTypes);
        Tavelund::Utility::ReflectionUtility::AddTypeRegistration(&Tavelund::CrossPromo::RegisterCrossPromoTypes);
        registered = true;
    }
    android::JavaFakes::Install();
    android::CrossPromoFakes::Install();
    Tavelund::Host::Application::CacheRuntimeValues();
    Tavelund::Metadata::SystemLocaleProvider::Initialize();
    Tavelund::Utility::ThreadUtility::SetMainThreadId();
    Tavelund::Privacy::ScriptedConsentView::SetAnswer(grantConsent ? Tavelund::Privacy::ConsentStatus::Granted
                                                                   : Tavelund::Privacy::ConsentStatus::Denied);
}

void UseAdServer(const std::string& baseUrl) {
    std::string base = baseUrl;
    if (base.empty() || base.back() != '/') base += '/';
    const nlohmann::json patch = {{"CrossPromo.Vexo",
                                   {{"serviceUrl", base}, {"bannerHtmlContainer", base + "creatives/banner.html"}}}};
    auto tree = Tavelund::Serialization::Json::Json::GetPropertyTreeFromJson(patch.dump());
    Tavelund::Data::ConfigTools::LoadConfig()->Update(*tree);
}

} // namespace app
