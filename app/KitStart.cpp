/*
 * Readies the kit for one run: PrepareKit registers types, installs the fakes for the Java and SDK
 * sides and sets what the kit reads about its host, and UseAdServer patches the cross-promotion
 * settings in the kit's configuration. The play session calls them in that order before it opens
 * the kit's services.
 */
#include "app/KitStart.h"

#include "kit/ads/AdsTypes.h"
#include "kit/core/config/ConfigTools.h"
#include "kit/core/json/Json.h"
#include "kit/core/reflection/ReflectionUtility.h"
#include "kit/core/services/Application.h"
#include "kit/core/threads/ThreadUtility.h"
#include "kit/core/utility/SystemLocaleProvider.h"
#include "kit/crosspromo/CrossPromoTypes.h"
#include "kit/localization/LocalizationTypes.h"
#include "kit/privacy/PrivacyTypes.h"
#include "platform/android/FakeWebViewAd.h"
#include "platform/android/JavaFakes.h"
#include "platform/sdk/SdkFakes.h"

#include <nlohmann/json.hpp>

namespace app {

android::JavaFakes PrepareKit(bool grantConsent)
{
    // Lets a second session in the same process skip the type registrations; the fakes below are
    // installed again on each call.
    static bool registered = false;
    if (!registered) {
        Tavelund::Utility::ReflectionUtility::AddTypeRegistration(&Tavelund::Localization::RegisterLocalizationTypes);
        Tavelund::Utility::ReflectionUtility::AddTypeRegistration(&Tavelund::Privacy::RegisterPrivacyTypes);
        Tavelund::Utility::ReflectionUtility::AddTypeRegistration(&Tavelund::CrossPromo::RegisterCrossPromoTypes);
        Tavelund::Utility::ReflectionUtility::AddTypeRegistration(&Pellora::LM::RegisterAdsTypes);
        registered = true;
    }
    auto fakes = android::JavaFakes::Install();
    sdk::SdkFakes::InstallAutopilot();
    fakes.consentScreen->SetGrantAll(grantConsent);
    // Kept for the frame loop to deliver from a Java thread between frames, so runs repeat.
    fakes.consentScreen->responder.SetMode(android::AnswerMode::Later);
    fakes.privacyPopup->responder.SetMode(android::AnswerMode::Later);
    android::CrossPromoFakes::Install();
    Tavelund::Host::Application::CacheRuntimeValues();
    Tavelund::Metadata::SystemLocaleProvider::Initialize();
    // The calling thread becomes the kit's main thread, so call this from the one that runs the
    // frames.
    Tavelund::Utility::ThreadUtility::SetMainThreadId();
    return fakes;
}

void UseAdServer(const std::string& baseUrl)
{
    nlohmann::json patch;
    if (baseUrl == NoAdServer) {
        patch = { { "CrossPromo.Vexo",
            { { "queryForBanners", false }, { "queryForEmbeddedSquare", false }, { "queryForInterstitials", false },
                { "queryForRewarded", false } } } };
    } else {
        std::string base = baseUrl;
        // The empty test must come first, as back() on an empty string is undefined. The slash
        // keeps the base from running into "creatives/banner.html".
        if (base.empty() || base.back() != '/') base += '/';
        patch = { { "CrossPromo.Vexo",
            { { "serviceUrl", base }, { "bannerHtmlContainer", base + "creatives/banner.html" } } } };
    }
    auto tree = Tavelund::Serialization::Json::Json::GetPropertyTreeFromJson(patch.dump());
    Tavelund::Data::ConfigTools::LoadConfig()->Update(*tree);
}

} // namespace app
