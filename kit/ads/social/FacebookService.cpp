/*
 * Puts one process-wide social SDK agent behind the kit's service interface. OnInitialize reads
 * the config node, subscribes to consent changes and may start the SDK; when the SDK reports that
 * it is up, OnInitComplete pushes the consents, activates the app and raises SdkInitialized. Later
 * consent changes go straight to the SDK. Login, graph, share and invite calls pass the caller's
 * callback through Wrap, which turns the SDK's answer into the kit's result type. Events and
 * purchases are forwarded with no answer.
 */
#include "kit/ads/social/FacebookService.h"

#include "kit/core/consent/IConsentService.h"
#include "kit/core/container/Core.h"
#include "kit/core/json/JsonMapper.h"
#include "kit/core/logging/Log.h"
#include "kit/core/reflection/ServiceAttributes.h"
#include "platform/sdk/SocialSdk.h"

namespace Tavelund::Facebook {

using Logging::Log;
using Privacy::ConsentStatus;
using Privacy::ConsentType;
using Privacy::IConsentService;

namespace {

constexpr const char* Service = "FacebookService";
constexpr const char* Module = "Tavelund.Facebook";

sdk::SocialSdk& SocialAgent()
{
    return sdk::SocialSdk::Agent();
}

// Adapts a callback for one kit result type to the SDK's single result type. R needs the three
// fields of FacebookResult, so a new result type derived from it works here unchanged. The
// returned function holds only the caller's callback and not the service, so whatever that
// callback captures must still be valid when the answer arrives.
template<class R> std::function<void(const sdk::SocialResult&)> Wrap(std::function<void(const R&)> callback)
{
    return [callback = std::move(callback)](const sdk::SocialResult& result) {
        R wrapped;
        wrapped.cancelled = result.cancelled;
        wrapped.error = result.error;
        wrapped.rawResult = result.rawResult;
        // An empty callback is allowed and drops the answer; calling an empty std::function would
        // throw. The result lives on this stack frame, so a callback that wants it later must copy
        // it.
        if (callback) callback(wrapped);
    };
}

} // namespace

// Registers the interface, the config record and the service itself, with the start order the
// service needs.
void FacebookService::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<IFacebookService>("Tavelund.Facebook.IFacebookService", Module)
        .Interface()
        .Base<ICoreService>()
        .Attribute(Initialization::ServiceIdentifyingTypeAttribute {});
    registry.Register<Configuration::FacebookConfigNode>("Tavelund.Facebook.Configuration.FacebookConfigNode", Module)
        .Attribute(Serialization::Json::JsonRecordOf<Configuration::FacebookConfigNode>());
    // The dependency is listed only when the consent service's type is in the registry at this
    // moment, so that type has to be registered before this runs. Otherwise the list stays empty
    // and no order is asked for.
    std::vector<std::string> after;
    if (registry.Find("Tavelund.Privacy.ConsentService")) after.emplace_back("Tavelund.Privacy.IConsentService");
    registry.Register<FacebookService>("Tavelund.Facebook.FacebookService", Module)
        .Base<CoreService>()
        .Base<IFacebookService>()
        .Attribute(Initialization::InitializeAfterServicesAttribute { after });
}

FacebookService::FacebookService() = default;

FacebookService::~FacebookService()
{
    *alive_ = false;
}

void FacebookService::OnInitialize()
{
    // Without a config or a "facebook" node, configNode_ keeps its defaults.
    if (auto config = Core::Config()) {
        if (auto node = config->GetDeserializedPropertyTree<Configuration::FacebookConfigNode>(
                Configuration::FacebookConfigNode::ConfigKey))
            configNode_ = *node;
    }
    // Subscribing comes before the SDK is started, so no change is missed between the start and
    // its completion. A missing consent service is logged but does not stop the SDK from starting.
    if (auto consent = Core::GetService<IConsentService>()) {
        consent->AddConsentStatusChanged(
            IConsentService::StatusChangedHandler::Bind<&FacebookService::OnConsentStatusChanged>(this));
        listening_ = true;
    } else {
        Log::Error("FacebookService :: Initialize :: no consent service; the social SDK's consent is not synced");
    }
    // Has to follow the config read, since both the switch and the app id come from the node. With
    // the switch off, the SDK stays down until someone calls InitializeSdk.
    if (!IsSdkInitialized() && configNode_.initializeAutomatically) InitializeSdk();
}

// Undoes the subscription made in OnInitialize. The delegate is bound to the same method and
// object as there, which is how the consent service can find the entry to remove. The SDK itself
// is left running.
void FacebookService::OnDeinitialize()
{
    if (!listening_) return;
    if (auto consent = Core::GetService<IConsentService>())
        consent->RemoveConsentStatusChanged(
            IConsentService::StatusChangedHandler::Bind<&FacebookService::OnConsentStatusChanged>(this));
    listening_ = false;
}

bool FacebookService::IsSdkInitialized() const
{
    return SocialAgent().IsInitialized();
}

bool FacebookService::IsLoggedIn() const
{
    return SocialAgent().IsLoggedIn();
}

// Starts the SDK with the config's values and returns at once; completion is reported through
// OnInitComplete. Once the SDK is up, a further call does nothing, so SdkInitialized is not raised
// again by it.
void FacebookService::InitializeSdk()
{
    if (IsSdkInitialized()) return;
    sdk::SocialInitOptions options;
    options.appId = configNode_.appId;
    options.clientToken = configNode_.clientToken;
    options.cookie = configNode_.cookie;
    // The SDK's own logging follows the kit's log level: it is on only if Info messages would be
    // shown.
    options.logging = Log::CanDisplayLog(Logging::Severity::Info);
    options.status = configNode_.status;
    options.xfbml = configNode_.xfbml;
    options.frictionlessRequests = true;
    options.locale = "en_US";
    // The SDK agent can outlive this service, so its callbacks hold a weak reference. The service
    // owns the strong one, so after its destruction lock() gives null and the callback returns
    // without touching the dangling this.
    std::weak_ptr<bool> alive = alive_;
    options.onHideUnity = [this, alive](bool hidden) {
        if (alive.lock()) OnHideUnity(hidden);
    };
    options.onInitComplete = [this, alive] {
        if (alive.lock()) OnInitComplete();
    };
    SocialAgent().Init(std::move(options));
}

// Consents go first so that the app activation already runs under the player's choices. Listeners
// of SdkInitialized come last and find an SDK that is configured and activated.
void FacebookService::OnInitComplete()
{
    Log::InfoFormat("{0} :: {1}", std::string(Service), std::string("OnInitComplete"));
    ApplyConsents();
    SocialAgent().ActivateApp();
    SdkInitialized.Raise();
}

// Translates the SDK's hide signal into view events: true means an SDK view is about to cover the
// game and raises ViewWillShow, false raises ViewClosed.
void FacebookService::OnHideUnity(bool gameHidden)
{
    Log::Info(std::string(Service) + " :: OnHideUnity :: " + (gameHidden ? "True" : "False"));
    if (gameHidden)
        ViewWillShow.Raise();
    else
        ViewClosed.Raise();
}

// Pushes the current status of the consent types that ApplyConsent handles. This also catches up
// on changes that OnConsentStatusChanged ignored while the SDK was not up.
void FacebookService::ApplyConsents()
{
    auto consent = Core::GetService<IConsentService>();
    if (!consent) {
        Log::Error("FacebookService :: ApplyConsents :: no consent service; consent syncing skipped");
        return;
    }
    for (auto type : { ConsentType::Analytics, ConsentType::AdvertisingIdentifier, ConsentType::PrivacyPolicy })
        ApplyConsent(type, consent->GetConsentStatus(type));
}

void FacebookService::ApplyConsent(ConsentType type, ConsentStatus status)
{
    // Unknown leaves the SDK's switches as they were instead of counting as a refusal. For the two
    // switches below, a status other than Granted turns them off: Analytics that is not granted
    // ends in SetAutoLogAppEventsEnabled(false).
    if (status == ConsentStatus::Unknown) return;
    bool granted = status == ConsentStatus::Granted;
    if (type == ConsentType::Analytics)
        SocialAgent().SetAutoLogAppEventsEnabled(granted);
    else if (type == ConsentType::AdvertisingIdentifier)
        SocialAgent().SetAdvertiserTrackingEnabled(granted);
    else if (type == ConsentType::PrivacyPolicy && granted)
        SocialAgent().SetDataProcessingOptions({});
}

void FacebookService::OnConsentStatusChanged(ConsentType type, ConsentStatus status)
{
    // Earlier changes can be dropped here because OnInitComplete reads the statuses afresh.
    if (IsSdkInitialized()) ApplyConsent(type, status);
}

void FacebookService::FacebookLogin(
    const std::vector<std::string>& permissions, std::function<void(const LoginResult&)> callback)
{
    // Without the flag, a login asks for read permissions.
    FacebookLogin(permissions, true, std::move(callback));
}

void FacebookService::FacebookLogin(
    const std::vector<std::string>& permissions, bool readPermission, std::function<void(const LoginResult&)> callback)
{
    if (readPermission)
        SocialAgent().LogInWithReadPermissions(permissions, Wrap(std::move(callback)));
    else
        SocialAgent().LogInWithPublishPermissions(permissions, Wrap(std::move(callback)));
}

void FacebookService::FacebookLogout()
{
    SocialAgent().LogOut();
}

void FacebookService::LogEvent(const std::string& name)
{
    SocialAgent().LogAppEvent(name, std::nullopt, {});
}

void FacebookService::LogEvent(const std::string& name, std::optional<float> valueToSum, const Parameters& parameters)
{
    SocialAgent().LogAppEvent(name, valueToSum, parameters);
}

void FacebookService::LogPurchase(float value, const std::string& currency)
{
    SocialAgent().LogPurchase(value, currency, {});
}

void FacebookService::LogPurchase(float value, const std::string& currency, const Parameters& parameters)
{
    SocialAgent().LogPurchase(value, currency, parameters);
}

void FacebookService::LogLevelEvent(int level)
{
    // The level travels as text in a parameter and not as the value to sum; level 7 gives fb_level
    // "7".
    SocialAgent().LogAppEvent("fb_mobile_level_achieved", std::nullopt, { { "fb_level", std::to_string(level) } });
}

void FacebookService::LogCompletedTutorial(const std::string& contentId, bool success)
{
    // Parameters are strings, so success is sent as "1" and failure as "0".
    SocialAgent().LogAppEvent("fb_mobile_tutorial_completion", std::nullopt,
        { { "fb_content_id", contentId }, { "fb_success", success ? "1" : "0" } });
}

void FacebookService::LogSpentCreditsEvent(
    const std::string& contentId, const std::string& contentType, float totalValue)
{
    // The amount is passed as the value to sum, while the content id and type go along as
    // parameters.
    SocialAgent().LogAppEvent(
        "fb_mobile_spent_credits", totalValue, { { "fb_content_id", contentId }, { "fb_content_type", contentType } });
}

void FacebookService::GraphApiCall(
    const std::string& query, const std::string& httpMethod, std::function<void(const GraphApiResult&)> callback)
{
    SocialAgent().API(query, httpMethod, {}, Wrap(std::move(callback)));
}

void FacebookService::GraphApiCall(const std::string& query, const std::string& httpMethod, const Parameters& form,
    std::function<void(const GraphApiResult&)> callback)
{
    SocialAgent().API(query, httpMethod, form, Wrap(std::move(callback)));
}

void FacebookService::ShareLink(const std::string& link, std::function<void(const ShareResult&)> callback)
{
    // The two empty strings are further arguments of the SDK's share call that this interface does
    // not offer to callers.
    SocialAgent().ShareLink(link, "", "", Wrap(std::move(callback)));
}

void FacebookService::Invite(const std::string& message, std::function<void(const InviteResult&)> callback)
{
    SocialAgent().AppRequest(message, Wrap(std::move(callback)));
}

} // namespace Tavelund::Facebook
