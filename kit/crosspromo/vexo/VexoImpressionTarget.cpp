/*
 * Posts an impression event to the ad server for a displayed ad that brings no tracking link of
 * its own. Initialize and later consent changes start a fetch that stores the advertising
 * identifier, and ExecuteImpression reads it under the same lock. Consent is asked again at each
 * impression, so a stored identifier goes out only while the consent stands. Send then builds,
 * posts and logs the event once, without a retry.
 */
#include "kit/crosspromo/vexo/VexoImpressionTarget.h"
#include "kit/core/reflection/TypeRegistry.h"

#include "kit/crosspromo/vexo/EventPayload.h"
#include "kit/crosspromo/vexo/VexoConfigNode.h"
#include "kit/crosspromo/vexo/VexoEndpoint.h"

#include "kit/core/container/Core.h"
#include "kit/core/json/Json.h"
#include "kit/core/logging/Exceptions.h"
#include "kit/core/logging/Log.h"
#include "kit/core/threads/ResumeOnMainThread.h"

#include "platform/engine/loop/Engine.h"
#include "platform/engine/loop/Trace.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <typeinfo>

namespace Tavelund::CrossPromo::Vexo {

using Logging::Log;
using Privacy::ConsentStatus;
using Privacy::ConsentType;

namespace {

// These are the event's names for the units; the queue request has its own and calls the embedded
// square "video".
std::string PlacementName(AdUnit unit)
{
    switch (unit) {
    case AdUnit::EmbeddedSquare:
        return "default";
    case AdUnit::Banner:
        return "banner";
    case AdUnit::Interstitial:
        return "interstitial";
    case AdUnit::Rewarded:
        return "rewarded";
    }
    // Reached for a value outside the enumeration. ExecuteImpression calls this before Send's try
    // block, so the exception goes to whoever awaits the impression.
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'adUnit')");
}

} // namespace

void VexoImpressionTarget::Initialize()
{
    auto* engine = engine::Engine::TryCurrent();
    // Stays empty when no engine is running, and the event then carries an empty app id.
    appId_ = engine ? engine->GetApplication().Identifier() : std::string();
    consent_ = Core::GetService<Privacy::IConsentService>();
    if (!consent_) {
        Log::Warning("[vexo] Consent Service implementation is not available in project. App might be liable for using "
                     "IDFA w/o consent.");
        // Impressions still go out after this return, but with the zero identifier.
        return;
    }
    FollowStatus(consent_->GetConsentStatus(ConsentType::AdvertisingIdentifier));
    // The handler is bound to a plain `this`, so Deinitialize has to remove it before the target
    // goes away. The current status is followed first because only later changes arrive here.
    consent_->AddConsentStatusChanged(
        Privacy::IConsentService::StatusChangedHandler::Bind<&VexoImpressionTarget::OnConsentStatusChanged>(this));
}

void VexoImpressionTarget::Deinitialize()
{
    // Removal needs the same method and object as the subscription, and must come before the
    // service is released.
    if (consent_)
        consent_->RemoveConsentStatusChanged(
            Privacy::IConsentService::StatusChangedHandler::Bind<&VexoImpressionTarget::OnConsentStatusChanged>(this));
    consent_.reset();
}

// Unknown and Denied do nothing here: the identifier already stored is kept, and ExecuteImpression
// holds it back by checking the consent itself.
void VexoImpressionTarget::FollowStatus(ConsentStatus status)
{
    if (status == ConsentStatus::Granted)
        FetchIdentifier();
    else if (status != ConsentStatus::Unknown && status != ConsentStatus::Denied)
        Exceptions::Throw(
            std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'status')"));
}

void VexoImpressionTarget::OnConsentStatusChanged(ConsentType type, ConsentStatus status)
{
    if (type == ConsentType::AdvertisingIdentifier) FollowStatus(status);
}

// FollowStatus drops the returned task, so a failure has to be caught and logged in here or nobody
// would hear of it.
base::Task<> VexoImpressionTarget::FetchIdentifier()
{
    // Keeps the target alive while the fetch is suspended; it therefore has to be owned by a
    // shared_ptr.
    auto keep = shared_from_this();
    std::string failure;
    try {
        std::string fetched = co_await VexoEndpoint::FetchAdvertisingId(false);
        // The coroutine doesn't return to the main thread before this write, hence the lock. It is
        // taken after the await, so it is never held across a suspension.
        std::lock_guard lock(idfaMutex_);
        idfa_ = std::move(fetched);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) Log::Error("[vexo] Error fetching Advertising Identifier. " + failure);
}

std::string VexoImpressionTarget::Identifier() const
{
    std::lock_guard lock(idfaMutex_);
    return idfa_;
}

// False means that nothing was sent, because the ad has its own link or analytics is denied. True
// means that a send was tried, even if it failed, since Send logs its errors and returns normally.
base::Task<bool> VexoImpressionTarget::ExecuteImpression(AdUnit unit, DisplayedAdInfo info)
{
    auto keep = shared_from_this();
    if (!info.impressionTrackingUrl.empty()) co_return false;
    // Without a consent service nobody agreed to share the identifier.
    std::string idfa(VexoEndpoint::ZeroIdentifier);
    if (auto consent = consent_) {
        // Only a denial stops the event. With analytics Unknown and the advertising identifier
        // Denied, for example, the event is sent with zeros.
        if (consent->GetConsentStatus(ConsentType::Analytics) == ConsentStatus::Denied) co_return false;
        // If consent is granted but the first fetch hasn't finished, Identifier still gives the
        // initial zeros.
        if (consent->GetConsentStatus(ConsentType::AdvertisingIdentifier) == ConsentStatus::Granted)
            idfa = Identifier();
    }
    EventPayload payload;
    payload.idfa = idfa;
    payload.appId = appId_;
    payload.adUnitType = PlacementName(unit);
    payload.promotedAppName = info.promotedAppName;
    payload.promotedAppId = info.promotedAppId;
    payload.promotedAppType = info.promotedMediaType;
    payload.clickTrackingUrl = info.clickTrackingUrl;
    payload.assetUrl = info.creationId;
    co_await Send(std::move(payload));
    co_return true;
}

// Takes no hold on the target itself and uses httpClient_ across an await, so it relies on the
// `keep` in ExecuteImpression's frame.
base::Task<> VexoImpressionTarget::Send(EventPayload payload)
{
    std::string failure;
    try {
        auto node = Core::Config()->GetDeserializedPropertyTree<VexoConfigNode>(VexoConfigNode::ConfigKey);
        const auto address = VexoEndpoint::Address(node->serviceUrl, "api/event");
        // Address has already logged the reason, so the event is dropped without another message.
        if (!address) co_return;
        const std::string body = Serialization::Json::Json::SerializeToString(payload);
        // The masked copy is for the trace and the error log; the request carries the unmasked
        // body.
        const std::string shown = VexoEndpoint::Masked(body, payload.idfa);
        engine::Trace::Emit(
            "vexo.event", { { "url", *address }, { "body", nlohmann::json::parse(shown, nullptr, false) } });
        net::HttpRequest request;
        request.method = "POST";
        request.url = *address;
        request.headers.Set("Content-Type", "application/json; charset=utf-8");
        request.body = body;
        const net::HttpResponse answer = co_await httpClient_.Send(std::move(request));
        // The client's own worker must not be the one to let this target go.
        co_await Utility::ResumeOnMainThread {};
        engine::Trace::Emit("vexo.event.answer", { { "url", *address }, { "status", answer.status } });
        // A transport error is checked first because there is then no server verdict to report. An
        // answer such as 500 goes to the second branch, which logs the server's text and the
        // masked payload.
        if (answer.error != net::TransportError::None)
            Log::WarningFormat("[vexo] Failed to send impression event.\nException:{0}\nMessage:\n{1}",
                net::ToString(answer.error), answer.errorMessage);
        else if (!answer.IsSuccess())
            Log::ErrorFormat("[vexo] Impression event failed server-side.\nHttp code:{0}\nMessage:\n{1}\nPayload: {2}",
                answer.status, answer.body, shown);
    } catch (const std::exception& error) {
        failure = std::string(typeid(error).name()) + "\nMessage:\n" + error.what();
    }
    if (!failure.empty()) Log::Error("[vexo] Impression event failed client-side.\nException:" + failure);
}

void VexoImpressionTarget::Describe(Utility::TypeRegistry& registry)
{
    registry
        .Register<Vexo::VexoImpressionTarget>(
            "Tavelund.CrossPromo.Vexo.VexoImpressionTarget", "Tavelund.CrossPromo.Vexo")
        .Base<IImpressionTarget>();
}

} // namespace Tavelund::CrossPromo::Vexo
