/*
 * Each request is logged first, then changes a little local state, and where it takes a callback a
 * fixed successful result is posted through the dispatcher. Nothing is sent anywhere.
 * Initialisation passes through a pending state that ends in CompleteInitialization, reached
 * either from the dispatcher or by a direct call from a script.
 */
#include "platform/sdk/SocialSdk.h"

#include "platform/android/IdentifierMask.h"
#include "platform/sdk/SdkAgent.h"

namespace sdk {

SocialSdk& SocialSdk::Agent()
{
    return SdkAgent<SocialSdk>::Get();
}

std::shared_ptr<SocialSdk> SocialSdk::Install()
{
    return SdkAgent<SocialSdk>::Install(std::make_shared<SocialSdk>());
}

void SocialSdk::Init(SocialInitOptions options)
{
    // Logged before the options are moved away, and before the early return, so repeated calls
    // show up in the log too.
    calls.Record("Init",
        { android::MaskIdentifier(options.appId), android::MaskIdentifier(options.clientToken), options.cookie,
            options.logging, options.status, options.xfbml, options.frictionlessRequests, options.locale });
    // The first Init wins: later ones neither replace the options nor trigger a second completion.
    if (initialized_ || initializing_) return;
    options_ = std::move(options);
    initializing_ = true;
    if (!holdInitialization)
        dispatcher.Post(0.0, [this, alive = std::weak_ptr<bool>(alive_)] {
            // The SDK may be destroyed by an earlier callback of the same batch; the expired
            // pointer then keeps this one from touching it.
            if (alive.lock()) CompleteInitialization();
        });
}

void SocialSdk::CompleteInitialization()
{
    // Does nothing before Init or after completion, so onInitComplete runs at most once even if a
    // script completes early and the posted callback follows.
    if (!initializing_ || initialized_) return;
    initializing_ = false;
    // Both flags change before the callback runs, so it already sees IsInitialized() as true.
    initialized_ = true;
    calls.TraceCallback("onInitComplete");
    if (options_.onInitComplete) options_.onInitComplete();
}

void SocialSdk::HideGame(bool hidden)
{
    calls.TraceCallback("onHideUnity", { hidden });
    // Does not wait for initialisation to complete; before the first Init there is no handler and
    // only the trace is written.
    if (options_.onHideUnity) options_.onHideUnity(hidden);
}

void SocialSdk::ActivateApp()
{
    calls.Record("ActivateApp");
}

void SocialSdk::SetAutoLogAppEventsEnabled(bool enabled)
{
    calls.Record("SetAutoLogAppEventsEnabled", { enabled });
    autoLog_ = enabled;
}

void SocialSdk::SetAdvertiserTrackingEnabled(bool enabled)
{
    calls.Record("SetAdvertiserTrackingEnabled", { enabled });
    advertiserTracking_ = enabled;
}

void SocialSdk::SetDataProcessingOptions(const std::vector<std::string>& options)
{
    calls.Record("SetDataProcessingOptions", { options });
}

void SocialSdk::LogAppEvent(
    const std::string& name, std::optional<float> valueToSum, const std::map<std::string, std::string>& parameters)
{
    // A missing value is logged as JSON null, which keeps the parameters at index 2 in either
    // case.
    calls.Record("LogAppEvent", { name, valueToSum ? nlohmann::json(*valueToSum) : nlohmann::json(), parameters });
}

void SocialSdk::LogPurchase(
    float value, const std::string& currency, const std::map<std::string, std::string>& parameters)
{
    calls.Record("LogPurchase", { value, currency, parameters });
}

void SocialSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions, SocialCallback callback)
{
    calls.Record("LogInWithReadPermissions", { permissions });
    // The state changes at once, while the callback comes later, so IsLoggedIn() is already true
    // before the answer arrives.
    loggedIn_ = true;
    Answer(std::move(callback), { false, "", R"({"access_token":"****"})" });
}

void SocialSdk::LogInWithPublishPermissions(const std::vector<std::string>& permissions, SocialCallback callback)
{
    calls.Record("LogInWithPublishPermissions", { permissions });
    loggedIn_ = true;
    Answer(std::move(callback), { false, "", R"({"access_token":"****"})" });
}

void SocialSdk::LogOut()
{
    calls.Record("LogOut");
    loggedIn_ = false;
}

void SocialSdk::API(const std::string& query, const std::string& method, const std::map<std::string, std::string>& form,
    SocialCallback callback)
{
    calls.Record("API", { query, method, form });
    // The answer is the same empty object whatever the query, method or form.
    Answer(std::move(callback), { false, "", "{}" });
}

void SocialSdk::ShareLink(
    const std::string& link, const std::string& title, const std::string& description, SocialCallback callback)
{
    calls.Record("ShareLink", { link, title, description });
    Answer(std::move(callback), { false, "", R"({"postId":"1"})" });
}

void SocialSdk::AppRequest(const std::string& message, SocialCallback callback)
{
    calls.Record("AppRequest", { message });
    Answer(std::move(callback), { false, "", R"({"request":"1"})" });
}

std::vector<std::string> SocialSdk::LoggedEvents() const
{
    std::vector<std::string> names;
    // Reads the names back from the call log, so clearing the log also empties this list.
    for (const auto& call : calls.Of("LogAppEvent"))
        names.push_back(call.args.at(0).get<std::string>());
    return names;
}

void SocialSdk::Answer(SocialCallback callback, SocialResult result)
{
    // Without a callback nothing is posted, and Pending() does not grow.
    if (!callback) return;
    dispatcher.Post(0.0, [alive = std::weak_ptr<bool>(alive_), callback = std::move(callback), result] {
        if (alive.lock()) callback(result);
    });
}

} // namespace sdk
