/*
 * Starts the attribution agent and turns its answer into analytics properties and a saved ad
 * source. Initialize registers this object as the agent's listener and starts the agent at once,
 * or leaves the start to SetCustomUserId when a local parameter asks for a custom user id. An
 * answer, a failure or the timer then leads to OnReceivedConversionData, which tells the
 * subscribers. The agent and the core event both refer to this object, so OnDestroy has to undo
 * both registrations.
 */
#include "kit/ads/attribution/AppsFlyerProvider.h"
#include "kit/ads/sdk/KitServices.h"

#include "kit/ads/sdk/Deferred.h"
#include "kit/ads/sdk/LMCoreModules.h"
#include "kit/ads/sdk/LMSDK.h"
#include "kit/ads/sdk/LMSDKVersion.h"
#include "kit/core/container/Core.h"
#include "kit/core/logging/Log.h"
#include "kit/core/services/IFirebaseService.h"
#include "platform/android/IdentifierMask.h"
#include "platform/engine/loop/Engine.h"
#include "platform/sdk/MediationSdk.h"

#include <algorithm>

namespace Pellora::LM {

using Tavelund::Core;
using Tavelund::Logging::Log;

namespace {

sdk::AttributionSdk& AttributionAgent()
{
    return sdk::AttributionSdk::Agent();
}

// The comparison ignores case, so "true" and "True" both switch the custom id on; any other text
// leaves it off.
bool UsesCustomUserIdLocally()
{
    std::string value = LMSDK::GetLocalParameter("USE_CUSTOM_USER_ID");
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::toupper(c); });
    return value == "TRUE";
}

void SetUserProperty(const std::string& name, const std::string& value)
{
    if (auto analytics = KitService<Tavelund::Firebase::IFirebaseService>())
        analytics->SetUserPropertyString(name, value);
}

// Strings are taken out directly because dump() would keep their JSON quotes; a number such as 12
// becomes the text "12".
std::string ValueText(const AdsDictionary& value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

AppsFlyerProvider::~AppsFlyerProvider() = default;

void AppsFlyerProvider::OnDestroy()
{
    AttributionAgent().DropListener(this);
    // The handler was added only if StartAppsFlyer ran, which may not have happened while a custom
    // user id was awaited.
    if (subscribedToCore_)
        Core::InitializationSucceeded.Remove(
            base::Delegate<void()>::Bind<&AppsFlyerProvider::SendAdditionalData>(this));
}

void AppsFlyerProvider::Initialize(const std::string& appId, const std::string& devKey)
{
    engine::Console::Info("START APPS FLYER INITIALIZE ");
    // Must be known before the start below: with a custom id the agent is initialized here, but
    // its start waits for SetCustomUserId.
    useCustomUserId_ = UsesCustomUserIdLocally();
    AttributionAgent().initSDK(devKey, appId, this);
    if (!useCustomUserId_) StartAppsFlyer();
    // Counted from here, so a custom user id that never comes does not hold the ads forever.
    StartRoutine(AfterRealSeconds(ConversionTimeout, [this] {
        // Does nothing once an answer has come. Otherwise the timeout takes the failure path; a
        // success arriving after it is still processed and raises the event a second time.
        if (!hasConversionData_) onConversionDataFail("");
    }));
    engine::Console::Info("END APPS FLYER INITIALIZE ");
}

void AppsFlyerProvider::StartAppsFlyer()
{
    if (!useCustomUserId_ && !UsesCustomUserIdLocally()) {
        // Without a custom id, the analytics instance id serves as the customer id. It is set
        // before startSDK so that the first report can carry it.
        if (auto analytics = KitService<Tavelund::Firebase::IFirebaseService>()) {
            auto id = analytics->AppInstanceId();
            if (id && !id->empty()) AttributionAgent().setCustomerUserId(*id);
        }
    }
    Log::Info("AppsFlyerProvider :: StartAppsFlyer");
    AttributionAgent().startSDK();
    AttributionAgent().adRevenueStart();
    sdkStarted_ = true;
    // With the kit already up, the success event may have passed, so the data is sent now. The
    // subscription covers a core that succeeds later, and the flag keeps a repeated start from
    // adding the handler twice.
    if (KitInitialized()) SendAdditionalData();
    if (!subscribedToCore_) {
        Core::InitializationSucceeded.Add(base::Delegate<void()>::Bind<&AppsFlyerProvider::SendAdditionalData>(this));
        subscribedToCore_ = true;
    }
}

std::map<std::string, std::string> AppsFlyerProvider::AdditionalData()
{
    return {
        { "lmsdk", std::string(LMSDKVersion::Version) + " IS" },
        { "cp",
            LMCoreModules::VersionOf(LMCoreModules::CrossPromoModule) + "," +
                LMCoreModules::VersionOf(LMCoreModules::VexoModule) },
        { "ads", LMCoreModules::VersionOf(LMCoreModules::AdvertsModule) },
        { "med", sdk::MediationSdk::PluginVersion },
    };
}

// Runs directly from StartAppsFlyer and as a core event handler. Exceptions end here, so a failure
// costs only the additional data and neither the rest of the start nor the other handlers.
void AppsFlyerProvider::SendAdditionalData()
{
    try {
        AttributionAgent().setAdditionalData(AdditionalData());
    } catch (const std::exception& error) {
        Log::Error("AppsFlyerProvider :: SendAdditionalData Problem with ");
        Log::ErrorFormat("Error while sending AppsFlyer Additional Metadata.\n{0}\n{1}", std::string(error.what()),
            std::string("(no stack trace)"));
    }
}

void AppsFlyerProvider::SetCustomUserId(const std::string& customerId)
{
    Log::InfoFormat("AppsFlyerProvider :: SetCustomUserId=>{0}", android::MaskIdentifier(customerId));
    // The id goes to the agent before a delayed start. Once the SDK runs, a further call only
    // replaces the id.
    AttributionAgent().setCustomerUserId(customerId);
    if (useCustomUserId_ && !sdkStarted_) StartAppsFlyer();
}

void AppsFlyerProvider::SetConsent(bool consent)
{
    hasGdprConsent_ = consent;
    // A declined analytics consent keeps identifiers on the device.
    AttributionAgent().setSharingIdentifiers(consent);
}

void AppsFlyerProvider::AttributeAndOpenStore(
    const std::string& appId, const std::string& campaign, const std::map<std::string, std::string>& parameters)
{
    AttributionAgent().attributeAndOpenStore(appId, campaign, parameters);
}

void AppsFlyerProvider::SetUninstallToken(const std::string& token)
{
    AttributionAgent().updateServerUninstallToken(token);
}

void AppsFlyerProvider::onConversionDataSuccess(const std::string& conversionData)
{
    try {
        // Assigned only after parsing succeeds, so unreadable text leaves the previous value in
        // place.
        conversionData_ = sdk::AttributionSdk::CallbackStringToDictionary(conversionData);
        const AdsDictionary& data = *conversionData_;
        if (data.contains("af_status") && !data["af_status"].is_null()) {
            // "Non-organic" with media_source "x" gives "x"; any other status, or a missing or
            // null source, gives "organic". Without af_status, neither the property nor the saved
            // source changes.
            std::string source = "organic";
            if (data["af_status"] == "Non-organic" && data.contains("media_source") && !data["media_source"].is_null())
                source = ValueText(data["media_source"]);
            SetUserProperty("ad_network", source);
            // AdImpressionTracker reads this preference to check the source against its white and
            // black lists.
            engine::Prefs().SetString(AdSourceKey, source);
        }
        if (data.contains("campaign") && !data["campaign"].is_null())
            SetUserProperty("campaign", ValueText(data["campaign"]));
    } catch (const std::exception& error) {
        engine::Console::Warning(std::string("AppsFlyerProvider :: onConversionDataSuccess :: ") + error.what());
    }
    // Set after a parsing error too, so that those waiting for the data are released either way.
    hasConversionData_ = true;
    OnReceivedConversionData();
}

// Reports "unknown" to analytics but leaves the saved ad source alone, so a source stored by an
// earlier run stays in force.
void AppsFlyerProvider::onConversionDataFail(const std::string&)
{
    SetUserProperty("ad_network", "unknown");
    hasConversionData_ = true;
    OnReceivedConversionData();
}

void AppsFlyerProvider::OnReceivedConversionData()
{
    ReceivedConversionData.Raise();
}

void AppsFlyerProvider::onAppOpenAttribution(const std::string& attributionData)
{
    Log::InfoFormat("AppsFlyerProvider :: onAppOpenAttribution :: {0}", attributionData);
}

void AppsFlyerProvider::onAppOpenAttributionFailure(const std::string& error)
{
    Log::InfoFormat("AppsFlyerProvider :: onAppOpenAttributionFailure :: {0}", error);
}

void AppsFlyerProvider::onInviteLinkGenerated(const std::string& link)
{
    Log::InfoFormat("AppsFlyerProvider :: onInviteLinkGenerated :: {0}", link);
}

void AppsFlyerProvider::onInviteLinkGeneratedFailure(const std::string& error)
{
    Log::InfoFormat("AppsFlyerProvider :: onInviteLinkGeneratedFailure :: {0}", error);
}

void AppsFlyerProvider::onOpenStoreLinkGenerated(const std::string& link)
{
    Log::InfoFormat("AppsFlyerProvider :: onOpenStoreLinkGenerated :: {0}", link);
}

} // namespace Pellora::LM
