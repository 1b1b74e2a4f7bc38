/*
 * Plays the attribution service from a script. Calls are written to the call log with keys, user
 * ids and tokens masked, and the first start posts the scripted conversion answer to the
 * dispatcher. The listener given to initSDK is looked up only when that answer runs, so it can be
 * replaced or dropped in between. The sharing flag is shared state: starts, events and revenue are
 * logged with the value it has at that moment.
 */
#include "platform/sdk/AttributionSdk.h"

#include "platform/android/IdentifierMask.h"
#include "platform/sdk/SdkAgent.h"

#include <stdexcept>

namespace sdk {

AttributionSdk& AttributionSdk::Agent()
{
    return SdkAgent<AttributionSdk>::Get();
}

std::shared_ptr<AttributionSdk> AttributionSdk::Install(AttributionScript script)
{
    auto made = std::make_shared<AttributionSdk>();
    made->script = std::move(script);
    return SdkAgent<AttributionSdk>::Install(std::move(made));
}

nlohmann::ordered_json AttributionSdk::CallbackStringToDictionary(const std::string& text)
{
    // With exceptions turned off, a syntax error comes back as a discarded value. Valid JSON that
    // is not an object, such as an array or a number, is refused by the same check, and the
    // message quotes at most 40 characters of the text.
    auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        throw std::invalid_argument("conversion data is not a dictionary: " + text.substr(0, 40));
    return parsed;
}

void AttributionSdk::initSDK(const std::string& devKey, const std::string& appId, ConversionListener* listener)
{
    calls.Record("initSDK", { android::MaskIdentifier(devKey), appId });
    // The pointer is borrowed, so its owner has to call DropListener() before it goes.
    listener_ = listener;
}

void AttributionSdk::startSDK()
{
    calls.Record("startSDK", { sharingIdentifiers_ });
    // A repeated start is logged but answered only once.
    if (started_) return;
    started_ = true;
    Answer(script.outcome, script.delay);
    // Posted on top of the scripted answer, even when that is Silence. With the default delay and
    // lateSuccessAfter at 3.0, the listener hears Organic at 0.5 seconds and Non-organic at 3.0.
    if (script.lateSuccessAfter) Answer(ConversionOutcome::NonOrganic, *script.lateSuccessAfter);
}

void AttributionSdk::Answer(ConversionOutcome outcome, double delay)
{
    if (outcome == ConversionOutcome::Silence) return;
    std::string text;
    bool success = true;
    switch (outcome) {
    case ConversionOutcome::Organic:
        text = nlohmann::json { { "af_status", "Organic" }, { "is_first_launch", true } }.dump();
        break;
    case ConversionOutcome::NonOrganic:
        text = nlohmann::json {
            { "af_status", "Non-organic" }, { "media_source", script.mediaSource }, { "campaign", script.campaign },
            { "is_first_launch", true }
        }.dump();
        break;
    case ConversionOutcome::Malformed:
        // The unquoted key makes this invalid JSON, yet success stays true: the listener gets it
        // as a success and CallbackStringToDictionary() throws on it.
        text = "{af_status: Organic";
        break;
    case ConversionOutcome::Failure:
        success = false;
        text = "network error";
        break;
    case ConversionOutcome::Silence:
        return;
    }
    // Text and result are copied because they must outlive this call. The weak pointer is tested
    // before any member is touched, since the agent may be gone by then.
    dispatcher.Post(delay, [this, alive = std::weak_ptr<bool>(alive_), text, success] {
        if (!alive.lock() || !listener_) return;
        calls.TraceCallback(success ? "onConversionDataSuccess" : "onConversionDataFail");
        if (success)
            listener_->onConversionDataSuccess(text);
        else
            listener_->onConversionDataFail(text);
    });
}

void AttributionSdk::setCustomerUserId(const std::string& id)
{
    calls.Record("setCustomerUserId", { android::MaskIdentifier(id) });
}

void AttributionSdk::setAdditionalData(const std::map<std::string, std::string>& data)
{
    calls.Record("setAdditionalData", { data });
}

std::string AttributionSdk::getAppsFlyerId() const
{
    return DeviceId;
}

void AttributionSdk::sendEvent(const std::string& name, const std::map<std::string, std::string>& values)
{
    calls.Record("sendEvent", { name, values, sharingIdentifiers_ });
}

void AttributionSdk::attributeAndOpenStore(
    const std::string& appId, const std::string& campaign, const std::map<std::string, std::string>& parameters)
{
    calls.Record("attributeAndOpenStore", { appId, campaign, parameters });
}

void AttributionSdk::updateServerUninstallToken(const std::string& token)
{
    calls.Record("updateServerUninstallToken", { android::MaskIdentifier(token) });
}

void AttributionSdk::setSharingIdentifiers(bool allowed)
{
    calls.Record("setSharingIdentifiers", { allowed });
    // Entries already in the log keep the value they were made with.
    sharingIdentifiers_ = allowed;
}

void AttributionSdk::adRevenueStart()
{
    calls.Record("adRevenue.start");
}

void AttributionSdk::logAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
    double revenue, const std::string& currency, const std::map<std::string, std::string>& additionalParameters)
{
    calls.Record("adRevenue.logAdRevenue",
        { monetizationNetwork, mediationNetwork, revenue, currency, additionalParameters, sharingIdentifiers_ });
}

void AttributionSdk::DropListener(ConversionListener* listener)
{
    // Compared first, so that an old listener leaving late does not remove the one that replaced
    // it.
    if (listener_ == listener) listener_ = nullptr;
}

} // namespace sdk
